// A parametric side frame: plates, brackets (columns spelt Braket), hopper,
// sloping and outer-shell selections, counts and the panel id list.
#pragma once

#include "Export.h"
#include "IdList.h"
#include "Record.h"

// Numbers start at 0 and texts start empty, so a 0 read back can be a real zero or a value that
// was never set. This includes sectionID and paraID, which start at -1 in no case here, unlike the
// ids of the geometry tree records.
class QEM_API D2_SideFrameDAO : public subDBDAO {
public:
    double b1 = 0.0;
    int b1Type = 0;
    double b2 = 0.0;
    int b2Type = 0;
    double b3 = 0.0;
    // Text, unlike the integer frame ids of the brackets below, so the two cannot be compared
    // directly.
    std::string framePlateID;
    double h1 = 0.0;
    double h2 = 0.0;
    double hl = 0.0;
    std::string hopperFrameIDs;
    std::string hopperIDs;
    // A selection is held in two members, a text of geometry ids and a type number. The
    // outer-shell and sloping selections are split the same way, so copying one means taking both
    // parts.
    std::string hopperselGeomIDs;
    int hopperselType = 0;
    double hu = 0.0;
    // The lower side has ten members, from here to lowerFrameIDs, and the upper side repeats them
    // with the same types.
    double lowerBraketFrameH1 = 0.0;
    double lowerBraketFrameH2 = 0.0;
    int lowerBraketFrameID1 = 0;
    int lowerBraketFrameID2 = 0;
    int lowerBraketMaterialID = 0;
    std::string lowerBraketPlateID;
    double lowerBraketT = 0.0;
    double lowerCrossX = 0.0;
    double lowerCrossY = 0.0;
    std::string lowerFrameIDs;
    std::string outshellGeomIDs;
    int outshellselType = 0;
    std::string panelIDs;
    int paraID = 0;
    int plate1MaterialID = 0;
    double plate1Offset = 0.0;
    double plate1t = 0.0;
    double plate1w = 0.0;
    int plate2MaterialID = 0;
    double plate2Offset = 0.0;
    double plate2t = 0.0;
    double plate2w = 0.0;
    int plate3MaterialID = 0;
    double plate3Offset = 0.0;
    double plate3t = 0.0;
    double plate3w = 0.0;
    int sectionID = 0;
    std::string shellID;
    std::string slopingFrameIDs;
    std::string slopingIDs;
    std::string slopingselGeomIDs;
    int slopingselType = 0;
    double t1 = 0.0;
    int t1MaterialID = 0;
    double t2 = 0.0;
    int t2MaterialID = 0;
    double t3 = 0.0;
    int t3MaterialID = 0;
    int tBAfterCount = 0;
    int tBPreCount = 0;
    double upperBraketFrameH1 = 0.0;
    double upperBraketFrameH2 = 0.0;
    int upperBraketFrameID1 = 0;
    int upperBraketFrameID2 = 0;
    int upperBraketMaterialID = 0;
    std::string upperBraketPlateID;
    double upperBraketT = 0.0;
    double upperCrossX = 0.0;
    double upperCrossY = 0.0;
    std::string upperFrameIDs;

    QEM_RECORD(D2_SideFrameDAO)
    static ResultMsg FindBySectionID(int sectionID, std::list<D2_SideFrameDAO*>& out);
    static ResultMsg FindByParaID(int paraID, std::list<D2_SideFrameDAO*>& out);
    // This pair works on the text in panelIDs. The other id texts have no such pair and are
    // reached as plain strings.
    QEM_ID_LIST_PAIR(PanelIDs, panelIDs)
};

QEM_MAPPER(D2_SideFrameMapper, D2_SideFrameDAO, subDBMapper)
