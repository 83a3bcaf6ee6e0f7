// Management data: IMO and register numbers, operation and navigation area,
// segment. One row per work database.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API ManagementInfoDAO : public subDBDAO {
public:
    int iMONo = 0;
    int vRLNo = 0;
    std::string operAreaType;
    std::string navArea;
    std::string segment;

    QEM_SINGLE_ROW_RECORD(ManagementInfoDAO)
};

QEM_MAPPER(ManagementInfoMapper, ManagementInfoDAO, subDBMapper)
