// A transverse section of the hull: the root record of the two-dimensional
// section model. Other records point to it through plain integer columns;
// deleting a section deletes nothing else.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"
#include "SectionBatch.h"

#include <list>
#include <string>

class Csr_Tools_DoubleBottomFloorsDAO;
class Csr_Tools_DoubleBottomGirdersDAO;
class Csr_Tools_SideTransversesDAO;
class Csr_Tools_VertiWebFrameDAO;
class Csr_Tools_CrossTieDAO;
class Csr_Tools_DeckTransverseDAO;
class Csr_Tools_PillarDAO;
class Csr_PsmBuckleDAO;
class Csr_PsmSloshingDAO;
class Csr_Tools_PsmGeneralBcDAO;
class Csr_Tools_HoriStringerDAO;

class QEM_API D2_SectionDAO : public subDBDAO {
public:
    int createDay = 0;
    int createHour = 0;
    int createMin = 0;
    int createMonth = 0;
    int createSec = 0;
    int createYear = 0;
    std::string description;
    int editDay = 0;
    int editHour = 0;
    int editMin = 0;
    int editMonth = 0;
    int editSec = 0;
    int editYear = 0;
    int frameNO = -1000;
    std::string geometryIDs;
    int offset = 0;
    int sectionID = 0;
    int type = 1;
    double xpos = 0.0;

    D2_SectionDAO();
    QEM_RECORD(D2_SectionDAO)
    static ResultMsg FindByType(int type, std::list<D2_SectionDAO*>& out);
    QEM_ID_LIST_PAIR(GeometryIDs, geometryIDs)

    // --- CSR check records of this section ----------------------------------
    // add<Class>(records, noCommit) binds the records to this section (the
    // section's record id, never CSectionID_21, into CSectionID_2; buckling
    // and sloshing records also get owner type 0; horizontal stringers get it
    // in CTransBulkheadID_2, which a transverse bulkhead's stringers use too),
    // saves them and, with noCommit 0, commits once and hands out the new ids.
    // Refusals and results: addRecordsToSection in SectionBatch.h. Records
    // saved with noCommit 1 keep id -1 after a later commit.
    // get<Class>List(out) appends the section's records of the class found by
    // its finder with this section's id (not tested: -1 for a new section).
    QEM_SECTION_RECORDS(Csr_Tools_DoubleBottomFloorsDAO)
    QEM_SECTION_RECORDS(Csr_Tools_DoubleBottomGirdersDAO)
    QEM_SECTION_RECORDS(Csr_Tools_SideTransversesDAO)
    QEM_SECTION_RECORDS(Csr_Tools_VertiWebFrameDAO)
    QEM_SECTION_RECORDS(Csr_Tools_CrossTieDAO)
    QEM_SECTION_RECORDS(Csr_Tools_DeckTransverseDAO)
    QEM_SECTION_RECORDS(Csr_Tools_PillarDAO)
    QEM_SECTION_RECORDS(Csr_PsmBuckleDAO)
    QEM_SECTION_RECORDS(Csr_PsmSloshingDAO)
    QEM_SECTION_RECORDS(Csr_Tools_PsmGeneralBcDAO)
    QEM_SECTION_RECORDS(Csr_Tools_HoriStringerDAO)
};

QEM_MAPPER(D2_SectionMapper, D2_SectionDAO, subDBMapper)
