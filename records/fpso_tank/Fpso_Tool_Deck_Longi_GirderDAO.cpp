/*
 * Maps the deck girder record to its table, one col entry per stored value, and adds no lookup of
 * its own.
 */
#include "Fpso_Tool_Deck_Longi_GirderDAO.h"

// The quoted names are what the table stores, so a member can be renamed without touching them. n
// and n_load are separate columns.
QEM_COLUMNS(Fpso_Tool_Deck_Longi_GirderDAO, Fpso_Tool_Deck_Longi_GirderMapper, "T_Fpso_Tool_Deck_Longi_Girder_64",
    col("Ca_64", &Fpso_Tool_Deck_Longi_GirderDAO::a),
    col("Cb_64", &Fpso_Tool_Deck_Longi_GirderDAO::b),
    col("Cbeff_64", &Fpso_Tool_Deck_Longi_GirderDAO::beff),
    col("Cdimension_64", &Fpso_Tool_Deck_Longi_GirderDAO::dimension),
    col("Cl_64", &Fpso_Tool_Deck_Longi_GirderDAO::l),
    col("Cmaterial_64", &Fpso_Tool_Deck_Longi_GirderDAO::material),
    col("Cn_64", &Fpso_Tool_Deck_Longi_GirderDAO::n),
    col("Cn_load_64", &Fpso_Tool_Deck_Longi_GirderDAO::n_load),
    col("Cname_64", &DAO::name),
    col("Cp_64", &Fpso_Tool_Deck_Longi_GirderDAO::p),
    col("Ctp_64", &Fpso_Tool_Deck_Longi_GirderDAO::tp))
