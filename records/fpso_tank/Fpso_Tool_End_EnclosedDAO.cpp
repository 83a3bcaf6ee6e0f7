/*
 * Maps the end-enclosed plate record to its table.
 */
#include "Fpso_Tool_End_EnclosedDAO.h"

// CB1_64 and Cb_64 are two columns, for b1 and b; the capital B belongs to the first one only.
QEM_COLUMNS(Fpso_Tool_End_EnclosedDAO, Fpso_Tool_End_EnclosedMapper, "T_Fpso_Tool_End_Enclosed_64",
    col("CB1_64", &Fpso_Tool_End_EnclosedDAO::b1),
    col("Cb_64", &Fpso_Tool_End_EnclosedDAO::b),
    col("Cgamma_64", &Fpso_Tool_End_EnclosedDAO::gamma),
    col("Cmaterial_64", &Fpso_Tool_End_EnclosedDAO::material),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_End_EnclosedDAO::s),
    col("Ct_offer_64", &Fpso_Tool_End_EnclosedDAO::t_offer),
    col("Ctype_64", &Fpso_Tool_End_EnclosedDAO::type),
    col("Cx_64", &Fpso_Tool_End_EnclosedDAO::x))
