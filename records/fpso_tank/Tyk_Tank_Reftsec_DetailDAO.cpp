/*
 * Binds the aft and fore sections of a tank, each as an id, a frame and an x offset.
 */
#include "Tyk_Tank_Reftsec_DetailDAO.h"

// The frame and offset columns end in _13, the section ids in _12 and the tank in _18.
QEM_COLUMNS(Tyk_Tank_Reftsec_DetailDAO, Tyk_Tank_Reftsec_DetailMapper, "T_Tyk_Tank_Reftsec_Detail_12",
    col("CAft_frame_13", &Tyk_Tank_Reftsec_DetailDAO::aft_frame),
    col("CAft_offsetx_13", &Tyk_Tank_Reftsec_DetailDAO::aft_offsetx),
    col("CAft_tsecID_12", &Tyk_Tank_Reftsec_DetailDAO::aft_tsecID),
    col("CFore_frame_13", &Tyk_Tank_Reftsec_DetailDAO::fore_frame),
    col("CFore_offsetx_13", &Tyk_Tank_Reftsec_DetailDAO::fore_offsetx),
    col("CFore_tsecID_12", &Tyk_Tank_Reftsec_DetailDAO::fore_tsecID),
    col("CTankID_18", &Tyk_Tank_Reftsec_DetailDAO::tankID))
