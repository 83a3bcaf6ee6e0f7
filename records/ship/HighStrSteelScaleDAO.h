// The extent and grades of high-strength steel. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

// The start and end positions are each held as three members: a frame text, an integer frame
// number and a real offset. Nothing in the class keeps the three in step, so code that changes one
// must also set the others.
class QEM_API HighStrSteelScaleDAO : public subDBDAO {
public:
    double elasticModulus = 0.0;
    std::string endFrame;
    int endFrameNo = 0;
    double endFrameOffset = 0.0;
    int hStrSteelRangeLongi = 0;
    double lower = 0.0;
    std::string lowerMaterialGrade;
    std::string mainMaterial;
    double middle = 0.0;
    std::string middleMaterialGrade;
    std::string startFrame;
    int startFrameNo = 0;
    double startFrameOffset = 0.0;
    double upper = 0.0;
    std::string upperMaterialGrade;

    QEM_SINGLE_ROW_RECORD(HighStrSteelScaleDAO)
};

QEM_MAPPER(HighStrSteelScaleMapper, HighStrSteelScaleDAO, subDBMapper)
