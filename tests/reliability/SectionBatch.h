// The section batches of the crash-consistency test. The writer (a helper
// program that is killed at random moments) and the checker (the test) agree
// on their shape here.
//
// Batch k is one D2_SectionDAO (sectionID k), rowsOf(k) D2_LongPanelDAO and as
// many D2_LongPlateDAO (appID k each), saved without commit and then committed
// once through HarboraNew::updateCommit. A batch is complete when all of its
// rows are there and partial when only some are.
#pragma once

#include "HBRTypes.h"

#include <map>
#include <string>

namespace sectionbatch {

// Panels (and plates) of batch k: between 1 and 23, so that batches differ.
int rowsOf(int batch);

// Writes batch k into the current work database and commits it. Code 0 only
// when the commit succeeded and handed out an id for every row.
ResultMsg write(int batch);

// The rows of each batch found in the current work database.
struct Census {
    std::map<int, int> sections, panels, plates;  // batch -> rows
    ResultMsg read;                               // of the finders

    int highest() const;  // highest batch with any row, 0 when none
    // "" when batch k is complete, else what is wrong with it.
    std::string defectOf(int batch) const;
};

// Reads every section, panel and plate through the library.
Census take();

}  // namespace sectionbatch
