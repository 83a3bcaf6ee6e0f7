// For one profile type, its standard picture and the user's picture (config database).
#pragma once

#include "Record.h"

#include <string>

class S_ProfileTypePicDAO : public dataDictionaryDAO {
public:
    std::string profileType = "0";
    std::string standardPic;
    std::string userPic;

    QEM_RECORD(S_ProfileTypePicDAO)
};

QEM_MAPPER(S_ProfileTypePicMapper, S_ProfileTypePicDAO, subDBMapper)
