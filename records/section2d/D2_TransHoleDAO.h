// A hole in a transverse panel (CTransPanelID_65 names the panel). Unlike the
// other members it keeps the name "new DAO" until the host names it.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API D2_TransHoleDAO : public subDBDAO {
public:
    int appID = 0;
    double height = 0.0;
    int holeType = 0;
    int isTemplate = 0;
    int locationType = 0;
    double locationX = 0.0;
    double locationY = 0.0;
    std::string longPanelIDs;
    int nameNumber = 0;
    int polygonID = 0;
    double radius1 = 0.0;
    double radius2 = 0.0;
    double rotateAngle = 0.0;
    int transPanelID = 0;
    double width = 0.0;
    double xO = 0.0;
    double xOffset = 0.0;
    double yO = 0.0;
    double yOffset = 0.0;

    D2_TransHoleDAO();
    QEM_RECORD(D2_TransHoleDAO)
    static ResultMsg FindByAppID(int appID, std::list<D2_TransHoleDAO*>& out);
    static ResultMsg FindByPolygonID(int polygonID, std::list<D2_TransHoleDAO*>& out);
    static ResultMsg FindByTransPanelID(int transPanelID, std::list<D2_TransHoleDAO*>& out);
    ResultMsg delAllByTransPanelID(int transPanelID, int noCommit);
    QEM_ID_LIST_PAIR(longPanelIDs, longPanelIDs)
};

QEM_MAPPER(D2_TransHoleMapper, D2_TransHoleDAO, subDBMapper)
