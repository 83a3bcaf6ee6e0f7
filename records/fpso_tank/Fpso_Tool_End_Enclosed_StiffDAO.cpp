/*
 * Maps the end-enclosed stiffener record to its table, separate from the plate table though many
 * column names are the same.
 */
#include "Fpso_Tool_End_Enclosed_StiffDAO.h"

// A column shared with the plate table, such as Cgamma_64, is bound to this class's own member, so
// a change there has to be repeated here.
QEM_COLUMNS(Fpso_Tool_End_Enclosed_StiffDAO, Fpso_Tool_End_Enclosed_StiffMapper, "T_Fpso_Tool_End_Enclosed_Stiff_64",
    col("CB1_64", &Fpso_Tool_End_Enclosed_StiffDAO::b1),
    col("Cb_64", &Fpso_Tool_End_Enclosed_StiffDAO::b),
    col("Cbeff_64", &Fpso_Tool_End_Enclosed_StiffDAO::beff),
    col("Cdimension_64", &Fpso_Tool_End_Enclosed_StiffDAO::dimension),
    col("Cgamma_64", &Fpso_Tool_End_Enclosed_StiffDAO::gamma),
    col("Cl_64", &Fpso_Tool_End_Enclosed_StiffDAO::l),
    col("Cmaterial_64", &Fpso_Tool_End_Enclosed_StiffDAO::material),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_End_Enclosed_StiffDAO::s),
    col("Ctp_64", &Fpso_Tool_End_Enclosed_StiffDAO::tp),
    col("Ctype_64", &Fpso_Tool_End_Enclosed_StiffDAO::type),
    col("Cx_64", &Fpso_Tool_End_Enclosed_StiffDAO::x))
