// The project's copy of a library profile, found by standard group, sub-standard group and type
// pattern.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API S_P_ProfileDataDAO : public subDBDAO {
public:
    int code = 0;
    std::string guid;
    std::string imageFilePath;
    // Names and values are held in separate strings, one pair for the necessary parameters and one
    // for the optional ones, so each pair has to be read and written together.
    std::string necessaryParaNames;
    std::string necessaryParaValues;
    std::string optionalParaNames;
    std::string optionalParaValues;
    std::string standardGroupName;
    std::string subStandardGroupName;
    std::string techType;
    std::string type;
    // The library record S_ProfileDataDAO has no such flag; it has a useCount instead.
    int useFlag = 0;

    S_P_ProfileDataDAO() { name = ""; }
    QEM_RECORD(S_P_ProfileDataDAO)
    static ResultMsg FindByStandardGroupName(std::string standardGroupName,
                                             std::list<S_P_ProfileDataDAO*>& out);
    // Being static, the finders need no record to start from; matches come back through out and
    // the outcome through the ResultMsg.
    static ResultMsg FindBySubStandardGroupName(std::string subStandardGroupName,
                                                std::list<S_P_ProfileDataDAO*>& out);
    static ResultMsg FindByType(std::string type, std::list<S_P_ProfileDataDAO*>& out);
};

QEM_MAPPER(S_P_ProfileDataMapper, S_P_ProfileDataDAO, subDBMapper)
