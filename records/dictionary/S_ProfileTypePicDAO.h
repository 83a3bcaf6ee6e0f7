// For one profile type, its standard picture and the user's picture (config database).
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API S_ProfileTypePicDAO : public dataDictionaryDAO {
public:
    std::string profileType = "0";
    std::string standardPic;
    std::string userPic;

    QEM_RECORD(S_ProfileTypePicDAO)
};

QEM_MAPPER(S_ProfileTypePicMapper, S_ProfileTypePicDAO, subDBMapper)
