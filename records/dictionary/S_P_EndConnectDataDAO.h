// One end-connection type of the project, found and deleted by its integer type.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API S_P_EndConnectDataDAO : public subDBDAO {
public:
    int code = 0;
    std::string describe;
    int flipFlag = 0;
    std::string flipPictureFileName;
    std::string guid;
    std::string parameter;
    std::string pictureFileName;
    int pictureID = 0;
    int type = 0;
    int useFlag = 0;

    S_P_EndConnectDataDAO() { name = ""; }
    QEM_RECORD(S_P_EndConnectDataDAO)
    static ResultMsg FindByType(int type, std::list<S_P_EndConnectDataDAO*>& out);
    // Deletes every stored end-connection type of `type`; this object is left as it is.
    ResultMsg delAllByType(int type, int noCommit);
};

QEM_MAPPER(S_P_EndConnectDataMapper, S_P_EndConnectDataDAO, subDBMapper)
