// Catalogue entries of the project, task and project-management records.
#include "Catalogue.h"

namespace {

// Transcribes the table layout of these records as data for CatalogueTest, which reads the entries
// through CatalogueFamily::all() and runs once for each. An entry gives the class, its table, the
// columns with their type codes, the default name and the listed defaults. Column order counts,
// because the test compares the mapper's output slot by slot; it takes code 1 as integer and 2 as
// text. Defaults go by map-data key, not by column: CFolderPath_1 becomes _folderPath. A column
// without one must hold "0" or an empty text, except CName_1, which must hold the entry's name.
const qemtest::CatalogueFamily platformRecords({
    {"ProjectOpenedDAO", "T_ProjectOpened_1",
     {{"CName_1", 2}, {"CFolderPath_1", 2}, {"CProjectFileName_1", 2}, {"COpenTime_1", 2},
      {"CCreateTime_1", 2}, {"CUpdateTime_1", 2}, {"CCreateYear_1", 1}, {"CCreateMonth_1", 1},
      {"CCreateDay_1", 1}, {"CCreateHour_1", 1}, {"CCreateMin_1", 1}, {"CCreateSec_1", 1},
      {"CEditYear_1", 1}, {"CEditMonth_1", 1}, {"CEditDay_1", 1}, {"CEditHour_1", 1},
      {"CEditMin_1", 1}, {"CEditSec_1", 1}, {"COpenYear_1", 1}, {"COpenMonth_1", 1},
      {"COpenDay_1", 1}, {"COpenHour_1", 1}, {"COpenMin_1", 1}, {"COpenSec_1", 1}, {"CFixed_2", 1}},
     "new DAO", {{"_folderPath", " "}, {"_fixed", "1"}}},
    {"FolderToDelDAO", "T_FolderToDel_1", {{"CTimeStamp_1", 2}, {"CPath_1", 2}}, "new DAO",
     {{"_timeStamp", " "}, {"_path", " "}}},
    {"SoftwareOperatorDAO", "T_SoftwareOperator_1", {{"CName_1", 2}}, "new operator", {}},
    {"TaskDAO", "T_TaskInfo_1", {{"CName_1", 2}}, "new DAO", {}},
    {"ProjectDAO", "T_Project_1",
     {{"CName_1", 2}, {"CFolderPath_1", 2}, {"CProjectFileName_1", 2}, {"CCreateYear_1", 1},
      {"CCreateMonth_1", 1}, {"CCreateDay_1", 1}, {"CCreateHour_1", 1}, {"CCreateMin_1", 1},
      {"CCreateSec_1", 1}, {"CEditYear_1", 1}, {"CEditMonth_1", 1}, {"CEditDay_1", 1},
      {"CEditHour_1", 1}, {"CEditMin_1", 1}, {"CEditSec_1", 1}, {"COpenYear_1", 1},
      {"COpenMonth_1", 1}, {"COpenDay_1", 1}, {"COpenHour_1", 1}, {"COpenMin_1", 1},
      {"COpenSec_1", 1}, {"CShipType_T_4", 1}, {"CApplicableRules_T_1", 2},
      {"CRuleVersion_T_1", 2}, {"CSectionTipical_8", 1}, {"CFixed_2", 1},
      {"CCalculationCompany_49", 2}, {"CCalculator_49", 2}, {"CModeler_49", 2},
      {"CPlanApprovalNo_49", 2}, {"CDB_MVersion_58", 2}, {"CDP_RVersion_58", 2}, {"CUpgrade_59", 1}},
     "new DAO", {{"_folderPath", " "}, {"_fixed", "1"}}},
});

}  // namespace
