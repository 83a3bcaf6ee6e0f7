// One entry of the dictionary of ship flags.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API T_ShipFlagDAO : public dataDictionaryDAO {
public:
    std::string cName;
    std::string eName;
    int code = 0;
    std::string cnShortName;
    std::string enShortName;
    std::string abbr2;
    std::string abbr3;
    // Held as text, unlike the integer code above, so leading zeros are kept.
    std::string isoCode;

    // The list form of the macro matches QEM_LIST_COLUMNS in the source file.
    QEM_LIST_RECORD(T_ShipFlagDAO)
};

QEM_MAPPER(T_ShipFlagMapper, T_ShipFlagDAO, subDBMapper)
