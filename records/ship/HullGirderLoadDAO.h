// Hull-girder load settings. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API HullGirderLoadDAO : public subDBDAO {
public:
    int bendInputMethod = 0;
    int bendIsOutput = 0;
    int bendWorkForm = 0;
    int shearIsOutput = 0;
    int shearWorkForm = 0;

    QEM_SINGLE_ROW_RECORD(HullGirderLoadDAO)
};

QEM_MAPPER(HullGirderLoadMapper, HullGirderLoadDAO, subDBMapper)
