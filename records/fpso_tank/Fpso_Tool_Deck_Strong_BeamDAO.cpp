/*
 * Maps the strong beam record to its table, which has the girder table's values except that s
 * takes the place of b.
 */
#include "Fpso_Tool_Deck_Strong_BeamDAO.h"

// s is stored under CS_64 with a capital S, so the entry can't be copied from the stiffener table,
// where it is Cs_64.
QEM_COLUMNS(Fpso_Tool_Deck_Strong_BeamDAO, Fpso_Tool_Deck_Strong_BeamMapper, "T_Fpso_Tool_Deck_Strong_Beam_64",
    col("CS_64", &Fpso_Tool_Deck_Strong_BeamDAO::s),
    col("Ca_64", &Fpso_Tool_Deck_Strong_BeamDAO::a),
    col("Cbeff_64", &Fpso_Tool_Deck_Strong_BeamDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Deck_Strong_BeamDAO::dimension),
    col("Cl_64", &Fpso_Tool_Deck_Strong_BeamDAO::l),
    col("Cmaterial_64", &Fpso_Tool_Deck_Strong_BeamDAO::material),
    col("Cn_64", &Fpso_Tool_Deck_Strong_BeamDAO::n),
    col("Cn_load_64", &Fpso_Tool_Deck_Strong_BeamDAO::n_load),
    col("Cname_64", &DAO::name),
    col("Cp_64", &Fpso_Tool_Deck_Strong_BeamDAO::p),
    col("Ctp_64", &Fpso_Tool_Deck_Strong_BeamDAO::tp))
