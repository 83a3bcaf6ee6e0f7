// Construction dates (year, month, day each) and yards. One row per work
// database; read with FindAll, there is no FindByID.
#pragma once

#include "Export.h"
#include "Record.h"

#include <string>

class QEM_API ConstructInfoDAO : public subDBDAO {
public:
    int constructionContractYear = 0;
    int constructionContractMonth = 0;
    int constructionContractDay = 0;
    int keelLaidYear = 0;
    int keelLaidMonth = 0;
    int keelLaidDay = 0;
    int deliYear = 0;
    int deliMonth = 0;
    int deliDay = 0;
    std::string shipDesigner;
    std::string shipBuilder;
    int conComYear = 0;
    int conComMonth = 0;
    int conComDay = 0;
    int maConverStartYear = 0;
    int maConverStartMonth = 0;
    int maConverStartDay = 0;
    int maConverDateYear = 0;
    int maConverDateMonth = 0;
    int maConverDateDay = 0;
    std::string maConverShipyard;

    QEM_SINGLE_ROW_RECORD_CORE(ConstructInfoDAO)
};

QEM_MAPPER(ConstructInfoMapper, ConstructInfoDAO, subDBMapper)
