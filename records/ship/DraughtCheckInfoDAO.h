// The check flag of the draughts. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API DraughtCheckInfoDAO : public subDBDAO {
public:
    int checkFlag = 0;

    QEM_SINGLE_ROW_RECORD(DraughtCheckInfoDAO)
};

QEM_MAPPER(DraughtCheckInfoMapper, DraughtCheckInfoDAO, subDBMapper)
