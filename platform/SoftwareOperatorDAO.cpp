/*
 * Maps the operator record's name to its table and lists the stored operators.
 */
#include "SoftwareOperatorDAO.h"

QEM_COLUMNS_CORE(SoftwareOperatorDAO, SoftwareOperatorMapper, "T_SoftwareOperator_1",
    col("CName_1", &DAO::name))

int SoftwareOperatorDAO::FindAll(std::list<SoftwareOperatorDAO*>& out) {
    // Only the code reaches the caller; the finder's message is dropped.
    return findAllRecords<SoftwareOperatorDAO>(out).code;
}
