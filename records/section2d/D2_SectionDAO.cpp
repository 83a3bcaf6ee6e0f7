#include "D2_SectionDAO.h"

D2_SectionDAO::D2_SectionDAO() { name = ""; }

QEM_COLUMNS(D2_SectionDAO, D2_SectionMapper, "T_D2_Section_14",
    col("CCreateDay_14", &D2_SectionDAO::createDay),
    col("CCreateHour_14", &D2_SectionDAO::createHour),
    col("CCreateMin_14", &D2_SectionDAO::createMin),
    col("CCreateMonth_14", &D2_SectionDAO::createMonth),
    col("CCreateSec_14", &D2_SectionDAO::createSec),
    col("CCreateYear_14", &D2_SectionDAO::createYear),
    col("CDescription_14", &D2_SectionDAO::description),
    col("CEditDay_14", &D2_SectionDAO::editDay),
    col("CEditHour_14", &D2_SectionDAO::editHour),
    col("CEditMin_14", &D2_SectionDAO::editMin),
    col("CEditMonth_14", &D2_SectionDAO::editMonth),
    col("CEditSec_14", &D2_SectionDAO::editSec),
    col("CEditYear_14", &D2_SectionDAO::editYear),
    col("CFrameNO_14", &D2_SectionDAO::frameNO),
    col("CGeometryIDs_29", &D2_SectionDAO::geometryIDs),
    col("CName_14", &DAO::name),
    col("COffset_14", &D2_SectionDAO::offset),
    col("CSectionID_21", &D2_SectionDAO::sectionID),
    col("CType_14", &D2_SectionDAO::type).index(),
    col("CXpos_14", &D2_SectionDAO::xpos))

ResultMsg D2_SectionDAO::FindByType(int type, std::list<D2_SectionDAO*>& out) {
    return findRecordsByInt<D2_SectionDAO>("_type", type, out);
}
