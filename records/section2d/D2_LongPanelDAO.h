// A longitudinal panel of a section (CSectionID_27 names the section).
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API D2_LongPanelDAO : public subDBDAO {
public:
    int appID = 0;
    std::string description;
    int geomID = 0;
    std::string inLongPanelIDs;
    std::string outLongPanelIDs;
    int sectionID = 0;
    std::string segmentsPanelTypes;
    std::string shipStructureID;
    int type = 1;

    D2_LongPanelDAO();
    QEM_RECORD(D2_LongPanelDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_LongPanelDAO*>& out);
    static ResultMsg FindByType(int type, std::list<D2_LongPanelDAO*>& out);
    // Deletes every longitudinal panel of the section (panels only) and always commits.
    static ResultMsg DeleteAllPanelBySection(int sectionID);
    QEM_ID_LIST_PAIR(InLongPanelIDs, inLongPanelIDs)
    QEM_ID_LIST_PAIR(OutLongPanelIDs, outLongPanelIDs)
    QEM_ID_LIST_PAIR(SegmentsPanelTypes, segmentsPanelTypes)
};

QEM_MAPPER(D2_LongPanelMapper, D2_LongPanelDAO, subDBMapper)
