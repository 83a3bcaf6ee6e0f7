// One named bulkhead at a frame position with up to five horizontal girders.
// FindAll lists the rows in ascending order of "CIndex_55". The number of
// girders is kept in an older real column and a newer integer one; a row
// read with a non-zero real gets it, truncated, in the integer member.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API BhdFrDefTableDAO : public subDBDAO {
public:
    int currentState = 0;
    std::string frame;
    int frameNo = 0;
    double frameOffset = 0.0;
    double hgirderNum = 0.0;
    int hgirderNum_int = 0;
    double hgirderheight1 = 0.0;
    double hgirderheight2 = 0.0;
    double hgirderheight3 = 0.0;
    double hgirderheight4 = 0.0;
    double hgirderheight5 = 0.0;
    double hgirderheight_Stern1 = 0.0;
    double hgirderheight_Stern2 = 0.0;
    double hgirderheight_Stern3 = 0.0;
    double hgirderheight_Stern4 = 0.0;
    double hgirderheight_Stern5 = 0.0;
    double hgirderlength1 = 0.0;
    double hgirderlength2 = 0.0;
    double hgirderlength3 = 0.0;
    double hgirderlength4 = 0.0;
    double hgirderlength5 = 0.0;
    double hgirderwidth1 = 0.0;
    double hgirderwidth2 = 0.0;
    double hgirderwidth3 = 0.0;
    double hgirderwidth4 = 0.0;
    double hgirderwidth5 = 0.0;
    int index = 0;
    int orientation = 0;
    std::string tankName;
    int tankType = 0;

    BhdFrDefTableDAO() { name = ""; }
    QEM_RECORD_CORE(BhdFrDefTableDAO)
    QEM_RECORD_FIND_BY_ID(BhdFrDefTableDAO)
    static ResultMsg FindAll(std::list<BhdFrDefTableDAO*>& out);
};

QEM_MAPPER(BhdFrDefTableMapper, BhdFrDefTableDAO, subDBMapper)
