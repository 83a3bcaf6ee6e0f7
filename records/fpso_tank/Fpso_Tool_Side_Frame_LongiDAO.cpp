/*
 * Maps the longitudinal side frame record to its table, which is separate from the one for
 * transverse frames.
 */
#include "Fpso_Tool_Side_Frame_LongiDAO.h"

// CHb_64, Ctype_64 and Cx_64 have no counterpart in the transverse table, which has Cpos_64
// instead.
QEM_COLUMNS(Fpso_Tool_Side_Frame_LongiDAO, Fpso_Tool_Side_Frame_LongiMapper, "T_Fpso_Tool_Side_Frame_Longi_64",
    col("CHb_64", &Fpso_Tool_Side_Frame_LongiDAO::hb),
    col("Cbeff_64", &Fpso_Tool_Side_Frame_LongiDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Side_Frame_LongiDAO::dimension),
    col("Cl_64", &Fpso_Tool_Side_Frame_LongiDAO::l),
    col("Cmaterial_64", &Fpso_Tool_Side_Frame_LongiDAO::material),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_Side_Frame_LongiDAO::s),
    col("Ctp_64", &Fpso_Tool_Side_Frame_LongiDAO::tp),
    col("Ctype_64", &Fpso_Tool_Side_Frame_LongiDAO::type),
    col("Cx_64", &Fpso_Tool_Side_Frame_LongiDAO::x))
