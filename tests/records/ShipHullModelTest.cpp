// The hull model tables in a real work file: reference texts are kept as
// given and nothing follows them; a node's own "CId_103" text is not its id.
#include "RecordTestSupport.h"

#include "CrossSectionMTDAO.h"
#include "ShipMTDAO.h"
#include "YZNodeMTDAO.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class ShipHullModelTest : public qemtest::WorkDBTest {};

TEST_F(ShipHullModelTest, ReferenceTextsAreKeptAsGivenAndNotFollowed) {
    CrossSectionMTDAO section;
    section.name = "CS-1";
    ASSERT_EQ(0, section.save(0).code);

    // Lists naming the stored section, records that do not exist, or nothing.
    const std::string lists[] = {std::to_string(section.ID), "999,1000", "", " a;b ,c 「中」 'q' "};
    std::vector<int> ships;
    for (const std::string& text : lists) {
        ShipMTDAO ship;
        ship.crossSectionIDList = text;
        ship.compartmentIDList = text;
        ASSERT_EQ(0, ship.save(0).code);
        ships.push_back(ship.ID);
    }
    ASSERT_EQ(0, section.delself(0).code);

    for (size_t k = 0; k < ships.size(); ++k) {
        SCOPED_TRACE(lists[k]);
        ShipMTDAO* back = nullptr;
        ASSERT_EQ(0, ShipMTDAO::FindByID(ships[k], back).code);
        std::unique_ptr<ShipMTDAO> owned(back);
        ASSERT_NE(nullptr, back);
        EXPECT_EQ(lists[k], back->crossSectionIDList);
        EXPECT_EQ(lists[k], back->compartmentIDList);
        EXPECT_EQ("new DAO", back->name);
    }
}

TEST_F(ShipHullModelTest, ANodesOwnIdTextIsNotItsRecordId) {
    YZNodeMTDAO filler;
    ASSERT_EQ(0, filler.save(0).code);
    YZNodeMTDAO node;
    node.id = std::to_string(filler.ID);  // names the other row's id
    node.y = 1.25;
    ASSERT_EQ(0, node.save(0).code);
    EXPECT_NE(filler.ID, node.ID);
    EXPECT_EQ(std::to_string(filler.ID), node.id);

    YZNodeMTDAO* back = nullptr;
    ASSERT_EQ(0, YZNodeMTDAO::FindByID(node.ID, back).code);
    std::unique_ptr<YZNodeMTDAO> owned(back);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(node.id, back->id);
    EXPECT_EQ(1.25, back->y);

    // Map data carry both: "_ID" the record id, "_id" the node's text.
    std::map<std::string, std::string> data;
    ASSERT_EQ(0, back->toMapData(data).code);
    EXPECT_EQ(std::to_string(node.ID), data["_ID"]);
    EXPECT_EQ(node.id, data["_id"]);
    DAO* rebuilt = nullptr;
    ASSERT_EQ(0, back->transfromMapData(data, rebuilt).code);
    std::unique_ptr<DAO> rebuiltOwner(rebuilt);
    auto* again = dynamic_cast<YZNodeMTDAO*>(rebuilt);
    ASSERT_NE(nullptr, again);
    EXPECT_EQ(node.ID, again->ID);
    EXPECT_EQ(node.id, again->id);
}

}  // namespace
