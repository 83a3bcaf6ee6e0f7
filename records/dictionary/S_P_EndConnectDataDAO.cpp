/*
 * Maps end-connection types to their table and finds or deletes them by type.
 */
#include "S_P_EndConnectDataDAO.h"

#include "AttributeDeletes.h"

// CType_26 is indexed because the find and the delete select by it.
QEM_COLUMNS(S_P_EndConnectDataDAO, S_P_EndConnectDataMapper, "T_S_P_EndConnectData_24",
    col("CCode_24", &S_P_EndConnectDataDAO::code),
    col("CDescribe_24", &S_P_EndConnectDataDAO::describe),
    col("CFlipFlag_24", &S_P_EndConnectDataDAO::flipFlag),
    col("CFlipPictureFileName_24", &S_P_EndConnectDataDAO::flipPictureFileName),
    col("CGUID_66", &S_P_EndConnectDataDAO::guid),
    col("CName_24", &DAO::name),
    col("CParameter_24", &S_P_EndConnectDataDAO::parameter),
    col("CPictureFileName_24", &S_P_EndConnectDataDAO::pictureFileName),
    col("CPictureID_24", &S_P_EndConnectDataDAO::pictureID),
    col("CType_26", &S_P_EndConnectDataDAO::type).index(),
    col("CUseFlag_24", &S_P_EndConnectDataDAO::useFlag))

ResultMsg S_P_EndConnectDataDAO::FindByType(int type, std::list<S_P_EndConnectDataDAO*>& out) {
    // Takes the key "_type", while the delete below names the column.
    return findRecordsByInt<S_P_EndConnectDataDAO>("_type", type, out);
}

// The parameter is called typeValue so that it does not hide the member type, which plays no part
// in the selection.
ResultMsg S_P_EndConnectDataDAO::delAllByType(int typeValue, int noCommit) {
    return deleteRowsByAttributes(*this, {{"CType_26", typeValue}}, noCommit, "delAllByType");
}
