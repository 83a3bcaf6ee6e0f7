/*
 * Maps the engine casing stiffener record to its table.
 */
#include "Fpso_Tool_Engine_Casing_StiffenerDAO.h"

// The columns match those of the deck stiffener and beam table, except that Clongi_pos_64 stands
// where that one has Cn_64.
QEM_COLUMNS(Fpso_Tool_Engine_Casing_StiffenerDAO, Fpso_Tool_Engine_Casing_StiffenerMapper, "T_Fpso_Tool_Engine_Casing_Stiffener_64",
    col("Cbeff_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::dimension),
    col("Cl_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::l),
    col("Clongi_pos_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::longi_pos),
    col("Cmaterial_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::material),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::s),
    col("Ctp_64", &Fpso_Tool_Engine_Casing_StiffenerDAO::tp))
