/*
 * Maps the two names and the code of a notation to T_T_AutoCtrlNotation_1.
 */
#include "T_AutoCtrlNotationDAO.h"

// QEM_LIST_COLUMNS goes with QEM_LIST_RECORD in the class.
QEM_LIST_COLUMNS(T_AutoCtrlNotationDAO, T_AutoCtrlNotationMapper, "T_T_AutoCtrlNotation_1",
    col("CCName_1", &T_AutoCtrlNotationDAO::cName),
    col("CEName_1", &T_AutoCtrlNotationDAO::eName),
    col("Ccode_1", &T_AutoCtrlNotationDAO::code))
