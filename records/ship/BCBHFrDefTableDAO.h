// One named bulkhead of a bulk-carrier hold with corrugation and lower-stool
// data. FindAll lists the rows in ascending order of "CIndex_55". The
// corrugation depth is kept in an older integer column and a newer real
// one; a row read with a non-zero integer gets it in the real member.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API BCBHFrDefTableDAO : public subDBDAO {
public:
    int cBHD = 0;
    int corDepth = 0;
    double corDepth_double = 0.0;
    int corDirection = 0;
    int currentState = 0;
    std::string frame;
    int frameNo = 0;
    double frameOffset = 0.0;
    int frameofLSAftPlate = 0;
    int frameofLSForePlate = 0;
    double hofLSAftPlate = 0.0;
    double hofLSForePlate = 0.0;
    int index = 0;
    std::string lSPlate_Aft_Frame;
    double lSPlate_Aft_FrameOffset = 0.0;
    std::string lSPlate_Fore_Frame;
    double lSPlate_Fore_FrameOffset = 0.0;
    int lStool = 0;
    std::string tankName;
    int tankType = 0;

    BCBHFrDefTableDAO() { name = ""; }
    QEM_RECORD_CORE(BCBHFrDefTableDAO)
    QEM_RECORD_FIND_BY_ID(BCBHFrDefTableDAO)
    static ResultMsg FindAll(std::list<BCBHFrDefTableDAO*>& out);
};

QEM_MAPPER(BCBHFrDefTableMapper, BCBHFrDefTableDAO, subDBMapper)
