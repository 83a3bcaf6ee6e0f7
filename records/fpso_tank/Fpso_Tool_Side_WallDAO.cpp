/*
 * Maps the side wall record to its table.
 */
#include "Fpso_Tool_Side_WallDAO.h"

// t_offer is stored as CT_offer_69 here but as Ct_offer_64 in the end-enclosed plate table.
QEM_COLUMNS(Fpso_Tool_Side_WallDAO, Fpso_Tool_Side_WallMapper, "T_Fpso_Tool_Side_Wall_64",
    col("CSb_64", &Fpso_Tool_Side_WallDAO::sb),
    col("CT_offer_69", &Fpso_Tool_Side_WallDAO::t_offer),
    col("Cl_64", &Fpso_Tool_Side_WallDAO::l),
    col("Clongi_pos_64", &Fpso_Tool_Side_WallDAO::longi_pos),
    col("Cmaterial_64", &Fpso_Tool_Side_WallDAO::material),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_Side_WallDAO::s))
