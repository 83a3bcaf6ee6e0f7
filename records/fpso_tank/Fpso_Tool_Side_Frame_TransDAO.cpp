/*
 * Maps the transverse side frame record to its table.
 */
#include "Fpso_Tool_Side_Frame_TransDAO.h"

// The column is Cpos_64 for pos, not Clongi_pos_64 as in the engine casing table, so the two
// entries aren't interchangeable.
QEM_COLUMNS(Fpso_Tool_Side_Frame_TransDAO, Fpso_Tool_Side_Frame_TransMapper, "T_Fpso_Tool_Side_Frame_Trans_64",
    col("Cbeff_64", &Fpso_Tool_Side_Frame_TransDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Side_Frame_TransDAO::dimension),
    col("Cl_64", &Fpso_Tool_Side_Frame_TransDAO::l),
    col("Cmaterial_64", &Fpso_Tool_Side_Frame_TransDAO::material),
    col("Cname_64", &DAO::name),
    col("Cpos_64", &Fpso_Tool_Side_Frame_TransDAO::pos),
    col("Cs_64", &Fpso_Tool_Side_Frame_TransDAO::s),
    col("Ctp_64", &Fpso_Tool_Side_Frame_TransDAO::tp))
