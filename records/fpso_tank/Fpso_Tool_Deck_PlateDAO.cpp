/*
 * Maps the deck plate record to its table.
 */
#include "Fpso_Tool_Deck_PlateDAO.h"

// CSb_64 and Cs_64 feed different members, sb and s, and differ in case as well as in the letter
// b.
QEM_COLUMNS(Fpso_Tool_Deck_PlateDAO, Fpso_Tool_Deck_PlateMapper, "T_Fpso_Tool_Deck_Plate_64",
    col("CSb_64", &Fpso_Tool_Deck_PlateDAO::sb),
    col("Cdry_space_64", &Fpso_Tool_Deck_PlateDAO::dry_space),
    col("Clongi_pos_64", &Fpso_Tool_Deck_PlateDAO::longi_pos),
    col("Cmaterial_64", &Fpso_Tool_Deck_PlateDAO::material),
    col("Cn_64", &Fpso_Tool_Deck_PlateDAO::n),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_Deck_PlateDAO::s),
    col("Ct_64", &Fpso_Tool_Deck_PlateDAO::t))
