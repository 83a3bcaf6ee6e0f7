#include "D2_MaxNumberInfoDAO.h"

#include <list>

QEM_COLUMNS_CORE(D2_MaxNumberInfoDAO, D2_MaxNumberInfoMapper, "T_D2_MaxNumberInfo_14",
    col("CGeometryMaxNumber_14", &D2_MaxNumberInfoDAO::geometryMaxNumber),
    col("CHoleMaxNumber_65", &D2_MaxNumberInfoDAO::holeMaxNumber),
    col("CPanelMaxNumber_14", &D2_MaxNumberInfoDAO::panelMaxNumber),
    col("CParaMaxNumber_18", &D2_MaxNumberInfoDAO::paraMaxNumber),
    col("CPlateMaxNumber_27", &D2_MaxNumberInfoDAO::plateMaxNumber),
    col("CSectionMaxNumber_21", &D2_MaxNumberInfoDAO::sectionMaxNumber),
    col("CStiffnerMaxNumber_27", &D2_MaxNumberInfoDAO::stiffnerMaxNumber))

ResultMsg D2_MaxNumberInfoDAO::FindByID(int id, D2_MaxNumberInfoDAO*& out) {
    return findRecordByID<D2_MaxNumberInfoDAO>(id, out);
}

ResultMsg D2_MaxNumberInfoDAO::FindAll(D2_MaxNumberInfoDAO*& out) {
    std::list<D2_MaxNumberInfoDAO*> found;
    ResultMsg res = findAllRecords<D2_MaxNumberInfoDAO>(found);
    if (!found.empty()) {
        out = found.front();
        found.pop_front();
    }
    for (D2_MaxNumberInfoDAO* extra : found) delete extra;
    return res;
}

ResultMsg D2_MaxNumberInfoDAO::save(int /*noCommit*/) {
    D2_MaxNumberInfoDAO* stored = nullptr;
    ResultMsg read = FindAll(stored);
    if (read.code != 0) {
        delete stored;
        return read;
    }
    if (stored != nullptr) {
        ID = stored->ID;
        delete stored;
    }
    return subDBDAO::save(0);
}
