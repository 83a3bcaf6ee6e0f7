// A hole in a longitudinal panel (CLongPanelID_70 names the panel).
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// Maps one hole row to an object and offers lookup and bulk delete by the panel number the hole
// carries.
class QEM_API D2_LongHoleDAO : public subDBDAO {
public:
    int appID = 0;
    double endPos = 0.0;
    double holeWidth = 0.0;
    int isWatertight = 1;
    // Starts at -1, so a new hole can be told from one assigned to panel number 0.
    int longPanelID = -1;
    int nameNumber = 0;
    double startPos = 0.0;

    D2_LongHoleDAO();
    QEM_RECORD(D2_LongHoleDAO)
    static ResultMsg FindByLongPanelID(int longPanelID, std::list<D2_LongHoleDAO*>& out);
    ResultMsg delAllByLongPanelID(int longPanelID, int noCommit);
};

QEM_MAPPER(D2_LongHoleMapper, D2_LongHoleDAO, subDBMapper)
