// Deletes of every row of a record table whose parent column holds a given id
// (a panel's plates, stiffeners or holes; a section's panels). Each record
// class names its operation in one line:
//
//   ResultMsg D2_LongPlateDAO::delAllByPanelID(int panelID, int noCommit) {
//       return deleteRowsWhere(*this, "CPanelID_27", panelID, noCommit, "delAllByPanelID");
//   }
#pragma once

#include "DAO.h"
#include "Export.h"

#include <list>
#include <string>

class InstanceDataManager;

// The condition of a delete by parent: `column` " = " `id` in decimal, with
// the two-blank connector "  " that joins nothing.
QEM_API IQueryCondition parentCondition(const std::string& column, int id);

// Deletes the rows of `self`'s table (taken from its mapper, in the database
// of its getIDM) whose `column` equals `id`; `self` itself is neither read nor
// changed. With `noCommit` 0 the session is committed afterwards, whatever the
// delete reported. A failed result is logged (one line, the result's text)
// under the table name followed by "<Class>::<operation>()".
//  - no mapper: code 1, "createMapper失败", nothing logged, nothing deleted;
//  - database not open: code 1 naming it, logged, nothing touched;
//  - a failed delete is what is returned, also when the commit after it works.
ResultMsg deleteRowsWhere(DAO& self, const std::string& column, int id, int noCommit,
                          const std::string& operation);

// The general form behind the owner deletes: the rows of `self`'s table (in
// the database of its getIDM) that match `conditions`, joined by their own
// connectors. Commit and results as deleteRowsWhere. Failures are logged
// under the table name directly followed by `locationAfterTable`
// ("SectionChildDAO::delAllBySectionID()"); with `logFailures` false only a
// missing database is.
ResultMsg deleteRowsMatching(DAO& self, const std::list<IQueryCondition>& conditions, int noCommit,
                             const std::string& locationAfterTable, bool logFailures = true);

// `column` `op` `value` with `connector`, the value an integer in decimal.
IQueryCondition intCondition(const std::string& column, const std::string& op, int value,
                             const std::string& connector);

// The same delete for static operations that have no record object: on the
// work database's manager `idm` (null when none is open) and `table`.
// `commit` true commits whatever the delete reported; failures are logged
// under `location` exactly as given.
ResultMsg deleteRowsAndCommit(InstanceDataManager* idm, const std::string& table,
                              const IQueryCondition& condition, bool commit,
                              const std::string& location);
