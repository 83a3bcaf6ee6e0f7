// Hull-girder load values at one frame position for one type and load
// scenario. The frame number is a real here.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>
#include <string>

class QEM_API HullGirderLoadListTableDAO : public subDBDAO {
public:
    std::string frame;
    double frameNo = 0.0;
    double hogDistAndPosSF = 0.0;
    double hogPosData3 = 0.0;
    double hogStillDistAndPosSF = 0.0;
    double hogTotalDistAndPosSF = 0.0;
    double hogWaveDistAndPosSF = 0.0;
    int loadScenario = 0;
    double offset = 0.0;
    double sagDistAndNegSF = 0.0;
    double sagNegData3 = 0.0;
    double sagStillDistAndNegSF = 0.0;
    double sagTotalDistAndNegSF = 0.0;
    double sagWaveDistAndNegSF = 0.0;
    int type = 0;
    double xAELRatio = 0.0;
    double xAP = 0.0;

    QEM_RECORD(HullGirderLoadListTableDAO)
    static ResultMsg FindByType(int type, std::list<HullGirderLoadListTableDAO*>& out);
};

QEM_MAPPER(HullGirderLoadListTableMapper, HullGirderLoadListTableDAO, subDBMapper)
