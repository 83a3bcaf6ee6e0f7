/*
 * Writes numbered batches of records and later counts what the database holds of each. Every row
 * carries its batch number, so take can group the rows by it, and Census compares the counts with
 * rowsOf, the same formula write used. Nothing else has to be remembered between writer and
 * checker.
 */
#include "SectionBatch.h"

#include "D2_LongPanelDAO.h"
#include "D2_LongPlateDAO.h"
#include "D2_SectionDAO.h"
#include "HarboraNew.h"
#include "OwnedList.h"

#include <list>

namespace sectionbatch {

namespace {

// The member pointer picks the field holding the batch number: sectionID for sections, appID for
// panels and plates.
template <class T>
void countByTag(const std::list<T*>& rows, int T::*tag, std::map<int, int>& out) {
    for (T* r : rows) ++out[r->*tag];
}

// The first failure of a series of results.
void keepFirst(ResultMsg& kept, const ResultMsg& r) {
    if (kept.code == 0 && r.code != 0) kept = r;
}

}  // namespace

// Batch 1 gives 1 + 7 = 8 and batch 4 gives 1 + 28 % 23 = 6. As 7 and 23 share no factor, 23
// consecutive batches take every size once.
int rowsOf(int batch) { return 1 + (batch * 7) % 23; }

ResultMsg write(int batch) {
    const std::string tag = "batch " + std::to_string(batch);
    const int rows = rowsOf(batch);

    D2_SectionDAO section;
    section.sectionID = batch;
    section.name = tag;
    section.description = tag + " of " + std::to_string(rows) + " panels and plates";
    ResultMsg saved = section.save(1);
    for (int k = 0; saved.code == 0 && k < rows; ++k) {
        D2_LongPanelDAO panel;
        panel.appID = batch;
        panel.sectionID = batch;
        panel.name = tag + " panel " + std::to_string(k);
        saved = panel.save(1);
        if (saved.code != 0) break;
        D2_LongPlateDAO plate;
        plate.appID = batch;
        plate.thickness = 10.0 + k * 0.5;
        plate.width = 800.0 + batch;
        saved = plate.save(1);
    }
    if (saved.code != 0) return saved;

    ResultMsg committed = HarboraNew::updateCommit();
    if (committed.code != 0) return committed;
    const size_t ids = DAO::returnMsgToVId(committed.msg).size();
    // One section plus a panel and a plate per step: batch 1 with 8 rows must yield 17 ids.
    if (ids != static_cast<size_t>(1 + 2 * rows))
        return ResultMsg(1, tag + ": the commit handed out " + std::to_string(ids) + " ids");
    return committed;
}

int Census::highest() const {
    int top = 0;
    // The maps are sorted by batch, so the last key of each is its highest.
    for (const auto* m : {&sections, &panels, &plates})
        if (!m->empty()) top = std::max(top, m->rbegin()->first);
    return top;
}

std::string Census::defectOf(int batch) const {
    auto count = [batch](const std::map<int, int>& m) {
        auto it = m.find(batch);
        return it == m.end() ? 0 : it->second;
    };
    const int s = count(sections), pa = count(panels), pl = count(plates), want = rowsOf(batch);
    // Surplus rows count as a defect just as missing ones do, so a batch stored twice is reported
    // too.
    if (s == 1 && pa == want && pl == want) return "";
    return "batch " + std::to_string(batch) + ": " + std::to_string(s) + " sections, " + std::to_string(pa) +
           " panels, " + std::to_string(pl) + " plates (expected 1, " + std::to_string(want) + ", " +
           std::to_string(want) + ")";
}

// A failed finder does not stop the others, so check read before relying on the counts.
Census take() {
    Census c;
    OwnedList<D2_SectionDAO> sections;
    keepFirst(c.read, D2_SectionDAO::FindAll(sections));
    countByTag(sections, &D2_SectionDAO::sectionID, c.sections);
    OwnedList<D2_LongPanelDAO> panels;
    keepFirst(c.read, D2_LongPanelDAO::FindAll(panels));
    countByTag(panels, &D2_LongPanelDAO::appID, c.panels);
    OwnedList<D2_LongPlateDAO> plates;
    keepFirst(c.read, D2_LongPlateDAO::FindAll(plates));
    countByTag(plates, &D2_LongPlateDAO::appID, c.plates);
    return c;
}

}  // namespace sectionbatch
