/*
 * Maps web-frame zones and finds or deletes them by area type together with location type, the two
 * columns marked index().
 */
#include "WebFrameTableDAO.h"

#include "AttributeDeletes.h"
#include "IntAttributeFinders.h"

// A row with 3 in CSpaceNumBetweenFrames_33 is read with 3.0 in spaceNumBetweenFrames_double.
QEM_COLUMNS(WebFrameTableDAO, WebFrameTableMapper, "T_WebFrameTable_33",
    col("CAreaType_33", &WebFrameTableDAO::areaType).index(),
    col("CCurrentState_35", &WebFrameTableDAO::currentState),
    col("CEndFrame_37", &WebFrameTableDAO::endFrame),
    col("CEndFrameNo_33", &WebFrameTableDAO::endFrameNo),
    col("CEndFrameOffset_37", &WebFrameTableDAO::endFrameOffset),
    col("CLocationType_33", &WebFrameTableDAO::locationType).index(),
    col("CSpaceNumBetweenFrames_33", &WebFrameTableDAO::spaceNumBetweenFrames)
        .carriedOverTo(&WebFrameTableDAO::spaceNumBetweenFrames_double),
    col("CSpaceNumBetweenFrames_39", &WebFrameTableDAO::spaceNumBetweenFrames_double),
    col("CStartFrame_37", &WebFrameTableDAO::startFrame),
    col("CStartFrameNo_33", &WebFrameTableDAO::startFrameNo),
    col("CStartFrameOffset_37", &WebFrameTableDAO::startFrameOffset))

ResultMsg WebFrameTableDAO::FindByType(int areaType, int locationType, std::list<WebFrameTableDAO*>& out) {
    // The finder takes attribute names such as "_areaType", while delAllByType takes column names
    // such as "CAreaType_33".
    return findRecordsByInts<WebFrameTableDAO>({{"_areaType", areaType}, {"_locationType", locationType}},
                                               out);
}

// The column names are repeated here as strings, so renaming one in the mapping means changing it
// here too. `noCommit` is passed on unchanged.
ResultMsg WebFrameTableDAO::delAllByType(int area, int location, int noCommit) {
    return deleteRowsByAttributes(*this, {{"CAreaType_33", area}, {"CLocationType_33", location}},
                                  noCommit, "delAllByType");
}
