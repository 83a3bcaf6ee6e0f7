// Watertight bulkhead data. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API WaterBulkheadDAO : public subDBDAO {
public:
    std::string collisionBHFrame;
    std::string forePeakBHFrame;
    int longiBulkheadNum = 0;
    // Each end of the parallel part is a text, an integer number and a real offset that have to
    // agree; the two bulkhead frames above have only the text.
    std::string parallelPartAFTFrame;
    int parallelPartAFTFrameNo = 0;
    double parallelPartAFTFrameOffset = 0.0;
    std::string parallelPartForeFrame;
    int parallelPartForeFrameNo = 0;
    double parallelPartForeFrameOffset = 0.0;

    QEM_SINGLE_ROW_RECORD(WaterBulkheadDAO)
};

QEM_MAPPER(WaterBulkheadMapper, WaterBulkheadDAO, subDBMapper)
