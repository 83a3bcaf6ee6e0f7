/*
 * Maps a section to its table and gives it an add and a get method for each of eleven classes of
 * check record. An add goes through addRecordsToSection, which refuses a section whose id is not
 * above 0, so the section must be saved first; it then binds each record, saves them as one batch
 * and commits only when noCommit is 0. The member pointer on each macro line names the field that
 * receives the section's id. The finder on that line must search the same field, or records added
 * here would not be returned by the matching get.
 */
#include "D2_SectionDAO.h"

#include "Csr_PsmBuckleDAO.h"
#include "Csr_PsmSloshingDAO.h"
#include "Csr_Tools_CrossTieDAO.h"
#include "Csr_Tools_DeckTransverseDAO.h"
#include "Csr_Tools_DoubleBottomFloorsDAO.h"
#include "Csr_Tools_DoubleBottomGirdersDAO.h"
#include "Csr_Tools_HoriStringerDAO.h"
#include "Csr_Tools_PillarDAO.h"
#include "Csr_Tools_PsmGeneralBcDAO.h"
#include "Csr_Tools_SideTransversesDAO.h"
#include "Csr_Tools_VertiWebFrameDAO.h"

// Clears the inherited name, so that a new section does not carry the base class's starting name.
D2_SectionDAO::D2_SectionDAO() { name = ""; }

// The names must match the stored columns and cannot be derived from the table name:
// CGeometryIDs_29 and CSectionID_21 stand among columns ending in _14. The name is bound through
// DAO because it is a member of the base class.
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
    // The key is the member name with a leading underscore, not the column CType_14. A section
    // left at its default type is found with 1.
    return findRecordsByInt<D2_SectionDAO>("_type", type, out);
}

// --- CSR check records of this section ------------------------------------

QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_DoubleBottomFloorsDAO, FindBySectionID,
                         &Csr_Tools_DoubleBottomFloorsDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_DoubleBottomGirdersDAO, FindBySectionID,
                         &Csr_Tools_DoubleBottomGirdersDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_SideTransversesDAO, FindBySectionID,
                         &Csr_Tools_SideTransversesDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_VertiWebFrameDAO, FindBySectionID,
                         &Csr_Tools_VertiWebFrameDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_CrossTieDAO, FindBySectionID,
                         &Csr_Tools_CrossTieDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_DeckTransverseDAO, FindBySectionID,
                         &Csr_Tools_DeckTransverseDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_PillarDAO, FindBySectionID,
                         &Csr_Tools_PillarDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_PsmBuckleDAO, FindBySectionID,
                         &Csr_PsmBuckleDAO::sectionID, &Csr_PsmBuckleDAO::ownerType)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_PsmSloshingDAO, FindBySectionID,
                         &Csr_PsmSloshingDAO::sectionID, &Csr_PsmSloshingDAO::ownerType)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_PsmGeneralBcDAO, FindBySectionID,
                         &Csr_Tools_PsmGeneralBcDAO::sectionID)
QEM_SECTION_RECORDS_IMPL(D2_SectionDAO, Csr_Tools_HoriStringerDAO, FindByTransBulkheadID,
                         &Csr_Tools_HoriStringerDAO::transBulkheadID)
