#include "BHDAddFrDefTableDAO.h"

QEM_COLUMNS_CORE(BHDAddFrDefTableDAO, BHDAddFrDefTableMapper, "T_BHDAddFrDefTable_1",
    col("CName_1", &DAO::name),
    col("CFrameNo_1", &BHDAddFrDefTableDAO::frameNo))

ResultMsg BHDAddFrDefTableDAO::FindAll(std::list<BHDAddFrDefTableDAO*>& out) {
    return findAllRecords<BHDAddFrDefTableDAO>(out);
}
