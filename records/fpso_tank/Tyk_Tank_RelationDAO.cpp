/*
 * Binds a geometry element, its section and its tanks to table T_Tyk_Tank_Relation_27;
 * CTankIDMID_60 alone departs from the _27 suffix.
 */
#include "Tyk_Tank_RelationDAO.h"

QEM_COLUMNS(Tyk_Tank_RelationDAO, Tyk_Tank_RelationMapper, "T_Tyk_Tank_Relation_27",
    col("CBtsec_27", &Tyk_Tank_RelationDAO::btsec),
    col("CGeomID_27", &Tyk_Tank_RelationDAO::geomID),
    col("CTankIDAft_27", &Tyk_Tank_RelationDAO::tankIDAft),
    col("CTankIDFore_27", &Tyk_Tank_RelationDAO::tankIDFore),
    col("CTankIDMID_60", &Tyk_Tank_RelationDAO::tankIDMID),
    col("CTsecID_27", &Tyk_Tank_RelationDAO::tsecID))
