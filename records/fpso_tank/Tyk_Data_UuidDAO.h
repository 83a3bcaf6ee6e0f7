// One row per record that has a UUID.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API Tyk_Data_UuidDAO : public subDBDAO {
public:
    int source_id = 0;
    int source_type = 0;
    std::string uuid;

    QEM_RECORD(Tyk_Data_UuidDAO)
};

QEM_MAPPER(Tyk_Data_UuidMapper, Tyk_Data_UuidDAO, subDBMapper)
