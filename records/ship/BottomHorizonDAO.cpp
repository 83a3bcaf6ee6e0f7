/*
 * Binds the two coordinate texts to their columns; neither is parsed here.
 */
#include "BottomHorizonDAO.h"

QEM_COLUMNS(BottomHorizonDAO, BottomHorizonMapper, "T_BottomHorizon_51",
    col("CBottomGirderYcodinate_51", &BottomHorizonDAO::bottomGirderYcodinate),
    col("CHoriStringerDeckZcodinate_51", &BottomHorizonDAO::horiStringerDeckZcodinate))
