// One profile shape of the library (config database), found by standard group, sub-standard group
// and type pattern.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

// The base is dataDictionaryDAO, while the project copy S_P_ProfileDataDAO derives from subDBDAO;
// the fields are otherwise the same except for useCount, which replaces useFlag.
class QEM_API S_ProfileDataDAO : public dataDictionaryDAO {
public:
    int code = 0;
    std::string guid;
    std::string imageFilePath;
    std::string necessaryParaNames;
    std::string necessaryParaValues;
    std::string optionalParaNames;
    std::string optionalParaValues;
    std::string standardGroupName;
    std::string subStandardGroupName;
    std::string techType;
    std::string type;
    int useCount = 0;

    // A derived class can't initialize an inherited member directly, so name is assigned in the
    // body.
    S_ProfileDataDAO() { name = ""; }
    QEM_RECORD(S_ProfileDataDAO)
    static ResultMsg FindByStandardGroupName(std::string standardGroupName,
                                             std::list<S_ProfileDataDAO*>& out);
    static ResultMsg FindBySubStandardGroupName(std::string subStandardGroupName,
                                                std::list<S_ProfileDataDAO*>& out);
    static ResultMsg FindByType(std::string type, std::list<S_ProfileDataDAO*>& out);
};

// The mapper is declared with subDBMapper, the same base argument as for the project copy,
// although the record classes have different bases.
QEM_MAPPER(S_ProfileDataMapper, S_ProfileDataDAO, subDBMapper)
