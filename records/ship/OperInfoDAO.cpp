/*
 * Maps five text members to the single row of T_OperInfo_1; each is empty until set.
 */
#include "OperInfoDAO.h"

QEM_SINGLE_ROW_COLUMNS(OperInfoDAO, OperInfoMapper, "T_OperInfo_1",
    col("CShipOwner_1", &OperInfoDAO::shipOwner),
    col("CShipFlag_1", &OperInfoDAO::shipFlag),
    col("CShipOperator_1", &OperInfoDAO::shipOperator),
    col("CSigLetter_1", &OperInfoDAO::sigLetter),
    col("CRegPort_1", &OperInfoDAO::regPort))
