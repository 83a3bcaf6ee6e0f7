/*
 * Maps a rule entry, including its versions as one string, to T_T_Rules_1.
 */
#include "T_RulesDAO.h"

QEM_COLUMNS(T_RulesDAO, T_RulesMapper, "T_T_Rules_1",
    col("CCName_1", &T_RulesDAO::cName),
    col("CCode_1", &T_RulesDAO::code),
    col("CEName_1", &T_RulesDAO::eName),
    col("CRuleVersions_9", &T_RulesDAO::ruleVersions))
