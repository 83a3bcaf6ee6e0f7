// The record catalogue: every record class's expected table, columns, type
// codes and write order, transcribed independently of the class declarations.
// Each family adds its entries from its own source file:
//
//   static qemtest::CatalogueFamily family({
//       {"D2_LongHoleDAO", "T_D2_LongHole_70",
//        {{"CAppID_70", 1}, {"CEndPos_71", 3}, {"CName_70", 2}},
//        /*name*/ "", /*defaults (map-data keys)*/ {{"_appID", "0"}},
//        /*older columns of retyped pairs (optional)*/ {}},
//   });
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qemtest {

struct CatalogueEntry {
    std::string className;
    std::string tableName;
    std::vector<std::pair<std::string, int>> columns;  // write order; 1 int, 2 text, 3 real
    std::string name;                                   // the name after construction
    std::vector<std::pair<std::string, std::string>> defaults;  // map-data key -> value
    // Older columns of retyped pairs: a non-zero value read there moves into
    // the newer column's member, so they hold zero in the round trip.
    std::vector<std::string> carriedOver = {};
};

class CatalogueFamily {
public:
    explicit CatalogueFamily(std::vector<CatalogueEntry> entries);
    static const std::vector<CatalogueEntry>& all();
};

}  // namespace qemtest
