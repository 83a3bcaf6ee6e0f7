/*
 * Maps deck stiffeners and deck beams to one shared table, so both kinds are stored with the same
 * columns.
 */
#include "Fpso_Tool_Deck_Stiffener_BeamDAO.h"

// The column for s is Cs_64 here but CS_64 in the strong beam table.
QEM_COLUMNS(Fpso_Tool_Deck_Stiffener_BeamDAO, Fpso_Tool_Deck_Stiffener_BeamMapper, "T_Fpso_Tool_Deck_Stiffener_Beam_64",
    col("Cbeff_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::dimension),
    col("Cl_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::l),
    col("Cmaterial_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::material),
    col("Cn_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::n),
    col("Cname_64", &DAO::name),
    col("Cs_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::s),
    col("Ctp_64", &Fpso_Tool_Deck_Stiffener_BeamDAO::tp))
