// Hull-girder load settings. One row per work database.
#pragma once

#include "Record.h"

class HullGirderLoadDAO : public subDBDAO {
public:
    int bendInputMethod = 0;
    int bendIsOutput = 0;
    int bendWorkForm = 0;
    int shearIsOutput = 0;
    int shearWorkForm = 0;

    QEM_SINGLE_ROW_RECORD(HullGirderLoadDAO)
};

QEM_MAPPER(HullGirderLoadMapper, HullGirderLoadDAO, subDBMapper)
