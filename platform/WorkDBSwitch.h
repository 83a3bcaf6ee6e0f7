// Switching the current work database on behalf of the project and task
// operations, with the outcome checked.
#pragma once

#include "HBRTypes.h"

#include <string>

namespace workdb {

// Makes `path` the current work database (upgrading it). Code 0 only when the
// facade reports success and names `path` as the current work database;
// otherwise code 1 with the facade's text, and nothing should be written.
ResultMsg switchTo(const std::string& path);

// After a successful switch: true when the work database is a file of
// `model`. Otherwise closes it again, since project and task files share
// table names and a row written now would go into the wrong kind of file,
// and puts the model the file has into `found`.
bool holdsModel(const std::string& model, std::string& found);

}  // namespace workdb
