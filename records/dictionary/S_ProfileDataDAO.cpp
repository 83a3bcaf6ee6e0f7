/*
 * Maps the library's profile record to T_S_ProfileData_4 and implements its lookups by pattern.
 * The three finders differ only in the field key they pass to findRecordsLike, whose ResultMsg
 * goes straight back to the caller.
 */
#include "S_ProfileDataDAO.h"

// The column suffixes differ from those of the project copy, for example CCode_4 here and CCode_16
// there, so the two lists can't be swapped.
QEM_COLUMNS(S_ProfileDataDAO, S_ProfileDataMapper, "T_S_ProfileData_4",
    col("CCode_4", &S_ProfileDataDAO::code),
    col("CGUID_10", &S_ProfileDataDAO::guid),
    col("CImageFilePath_4", &S_ProfileDataDAO::imageFilePath),
    col("CName_4", &DAO::name),
    col("CNecessaryParaNames_4", &S_ProfileDataDAO::necessaryParaNames),
    col("CNecessaryParaValues_4", &S_ProfileDataDAO::necessaryParaValues),
    col("COptionalParaNames_4", &S_ProfileDataDAO::optionalParaNames),
    col("COptionalParaValues_4", &S_ProfileDataDAO::optionalParaValues),
    col("CStandardGroupName_4", &S_ProfileDataDAO::standardGroupName),
    col("CSubStandardGroupName_4", &S_ProfileDataDAO::subStandardGroupName),
    col("CTechType_4", &S_ProfileDataDAO::techType),
    col("CType_4", &S_ProfileDataDAO::type),
    col("CUseCount_5", &S_ProfileDataDAO::useCount))

ResultMsg S_ProfileDataDAO::FindByStandardGroupName(std::string standardGroupName,
        std::list<S_ProfileDataDAO*>& out) {
    // The underscored key names the field standardGroupName; a renamed field would need this
    // string checked too, as the compiler can't.
    return findRecordsLike<S_ProfileDataDAO>("_standardGroupName", standardGroupName, out);
}

ResultMsg S_ProfileDataDAO::FindBySubStandardGroupName(std::string subStandardGroupName,
        std::list<S_ProfileDataDAO*>& out) {
    // Only the sub-standard group is matched, whatever standard group a profile belongs to.
    return findRecordsLike<S_ProfileDataDAO>("_subStandardGroupName", subStandardGroupName, out);
}

ResultMsg S_ProfileDataDAO::FindByType(std::string type, std::list<S_ProfileDataDAO*>& out) {
    return findRecordsLike<S_ProfileDataDAO>("_type", type, out);
}
