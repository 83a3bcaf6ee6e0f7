/*
 * Maps the exported section values and their frame to a table, binding no name column, unlike the
 * load and tank exports.
 */
#include "Fpso_Ruled_Export_SectionDAO.h"

QEM_COLUMNS(Fpso_Ruled_Export_SectionDAO, Fpso_Ruled_Export_SectionMapper, "T_Fpso_Ruled_Export_Section_61",
    col("CCenterCz_61", &Fpso_Ruled_Export_SectionDAO::centerCz),
    col("CCy_61", &Fpso_Ruled_Export_SectionDAO::cy),
    col("CCz_61", &Fpso_Ruled_Export_SectionDAO::cz),
    col("CFlatCb_61", &Fpso_Ruled_Export_SectionDAO::flatCb),
    col("CFrame_61", &Fpso_Ruled_Export_SectionDAO::frame))
