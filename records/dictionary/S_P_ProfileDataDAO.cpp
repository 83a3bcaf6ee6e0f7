/*
 * Maps the project's profile record to T_S_P_ProfileData_16 and implements its three lookups. Each
 * lookup hands a field key, the caller's pattern and the output list to findRecordsLike and
 * returns that call's ResultMsg unchanged.
 */
#include "S_P_ProfileDataDAO.h"

QEM_COLUMNS(S_P_ProfileDataDAO, S_P_ProfileDataMapper, "T_S_P_ProfileData_16",
    col("CCode_16", &S_P_ProfileDataDAO::code),
    col("CGUID_66", &S_P_ProfileDataDAO::guid),
    col("CImageFilePath_16", &S_P_ProfileDataDAO::imageFilePath),
    col("CName_16", &DAO::name),
    col("CNecessaryParaNames_16", &S_P_ProfileDataDAO::necessaryParaNames),
    col("CNecessaryParaValues_16", &S_P_ProfileDataDAO::necessaryParaValues),
    col("COptionalParaNames_16", &S_P_ProfileDataDAO::optionalParaNames),
    col("COptionalParaValues_16", &S_P_ProfileDataDAO::optionalParaValues),
    col("CStandardGroupName_16", &S_P_ProfileDataDAO::standardGroupName),
    col("CSubStandardGroupName_16", &S_P_ProfileDataDAO::subStandardGroupName),
    col("CTechType_16", &S_P_ProfileDataDAO::techType),
    col("CType_16", &S_P_ProfileDataDAO::type),
    col("CUseFlag_17", &S_P_ProfileDataDAO::useFlag))

ResultMsg S_P_ProfileDataDAO::FindByStandardGroupName(std::string standardGroupName,
        std::list<S_P_ProfileDataDAO*>& out) {
    // The key is the field name with a leading underscore, not the column name, which is
    // CStandardGroupName_16 here.
    return findRecordsLike<S_P_ProfileDataDAO>("_standardGroupName", standardGroupName, out);
}

ResultMsg S_P_ProfileDataDAO::FindBySubStandardGroupName(std::string subStandardGroupName,
        std::list<S_P_ProfileDataDAO*>& out) {
    // This matches the sub-standard group alone; the standard group isn't part of the condition.
    return findRecordsLike<S_P_ProfileDataDAO>("_subStandardGroupName", subStandardGroupName, out);
}

ResultMsg S_P_ProfileDataDAO::FindByType(std::string type, std::list<S_P_ProfileDataDAO*>& out) {
    // The key stands for the type field, not for techType, which has its own column.
    return findRecordsLike<S_P_ProfileDataDAO>("_type", type, out);
}
