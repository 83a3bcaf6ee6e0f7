/*
 * Binds a tank's top reference point to table T_Tyk_Tank_TopRefPoint_12 and finds it by tank id.
 */
#include "Tyk_Tank_TopRefPointDAO.h"

// The x data spans two suffixes: frame, offset and type end in _54, x_ap in _13.
QEM_COLUMNS(Tyk_Tank_TopRefPointDAO, Tyk_Tank_TopRefPointMapper, "T_Tyk_Tank_TopRefPoint_12",
    col("CFrame_54", &Tyk_Tank_TopRefPointDAO::frame),
    col("COffsetX_54", &Tyk_Tank_TopRefPointDAO::offsetX),
    col("CTankID_12", &Tyk_Tank_TopRefPointDAO::tankID).index(),
    col("CX_Type_54", &Tyk_Tank_TopRefPointDAO::x_Type),
    col("CX_ap_13", &Tyk_Tank_TopRefPointDAO::x_ap),
    col("CY_12", &Tyk_Tank_TopRefPointDAO::y),
    col("CZ_12", &Tyk_Tank_TopRefPointDAO::z))

ResultMsg Tyk_Tank_TopRefPointDAO::FindByTankID(int tankID,
        std::list<Tyk_Tank_TopRefPointDAO*>& out) {
    // Returns a list even though a caller may expect a single point.
    return findRecordsByInt<Tyk_Tank_TopRefPointDAO>("_tankID", tankID, out);
}
