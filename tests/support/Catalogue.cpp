/*
 * Gathers the entries that CatalogueFamily objects pass to their constructors into one list shared
 * by the whole test program.
 */
#include "Catalogue.h"

namespace qemtest {

// Being local to the function, the list is created on first use, so static families in other
// source files can add to it in whatever order they start.
static std::vector<CatalogueEntry>& entries() {
    static std::vector<CatalogueEntry> e;
    return e;
}

CatalogueFamily::CatalogueFamily(std::vector<CatalogueEntry> list) {
    for (auto& e : list) entries().push_back(std::move(e));
}

const std::vector<CatalogueEntry>& CatalogueFamily::all() { return entries(); }

}  // namespace qemtest
