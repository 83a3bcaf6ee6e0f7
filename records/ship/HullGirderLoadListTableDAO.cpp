/*
 * Maps the hogging and sagging values to T_HullGirderLoadListTable_2 and looks rows up by type.
 * The type column is the only one marked index(), and it is the one FindByType filters on. Column
 * suffixes differ within the table (_2, _4, _15, _37, _61), so a column name cannot be derived
 * from its neighbours and has to be copied exactly.
 */
#include "HullGirderLoadListTableDAO.h"

QEM_COLUMNS(HullGirderLoadListTableDAO, HullGirderLoadListTableMapper, "T_HullGirderLoadListTable_2",
    col("CFrame_37", &HullGirderLoadListTableDAO::frame),
    col("CFrameNo_2", &HullGirderLoadListTableDAO::frameNo),
    col("CHogDistAndPosSF_2", &HullGirderLoadListTableDAO::hogDistAndPosSF),
    col("CHogPosData3_61", &HullGirderLoadListTableDAO::hogPosData3),
    col("CHogStillDistAndPosSF_2", &HullGirderLoadListTableDAO::hogStillDistAndPosSF),
    col("CHogTotalDistAndPosSF_2", &HullGirderLoadListTableDAO::hogTotalDistAndPosSF),
    col("CHogWaveDistAndPosSF_2", &HullGirderLoadListTableDAO::hogWaveDistAndPosSF),
    col("CLoadScenario_4", &HullGirderLoadListTableDAO::loadScenario),
    col("COffset_2", &HullGirderLoadListTableDAO::offset),
    col("CSagDistAndNegSF_2", &HullGirderLoadListTableDAO::sagDistAndNegSF),
    col("CSagNegData3_61", &HullGirderLoadListTableDAO::sagNegData3),
    col("CSagStillDistAndNegSF_2", &HullGirderLoadListTableDAO::sagStillDistAndNegSF),
    col("CSagTotalDistAndNegSF_2", &HullGirderLoadListTableDAO::sagTotalDistAndNegSF),
    col("CSagWaveDistAndNegSF_2", &HullGirderLoadListTableDAO::sagWaveDistAndNegSF),
    col("CType_15", &HullGirderLoadListTableDAO::type).index(),
    col("CXAELRatio_2", &HullGirderLoadListTableDAO::xAELRatio),
    col("CXAP_15", &HullGirderLoadListTableDAO::xAP))

ResultMsg HullGirderLoadListTableDAO::FindByType(int type, std::list<HullGirderLoadListTableDAO*>& out) {
    // The filter uses the attribute name "_type", not the column name "CType_15". Load scenario is
    // no part of it, so `out` can hold rows of several scenarios.
    return findRecordsByInt<HullGirderLoadListTableDAO>("_type", type, out);
}
