// Hold and tank load records in a real work file: the sloshing-section
// finders select by their own column only, and load records are plain
// multi-row records.
#include "RecordTestSupport.h"

#include "Csr_Cargohold_LoadDAO.h"
#include "Csr_Cargohold_Load_RhocDAO.h"
#include "Csr_Cargohold_Load_SteelCoilDAO.h"
#include "Csr_Oiltank_LoadDAO.h"
#include "Csr_Ot_Lbhd_Shear_CorrectionDAO.h"
#include "Csr_Tank_Sloshing_SectionDAO.h"

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {


class CsrFreeStandingTest : public qemtest::WorkDBTest {
public:
    int committedRows(const std::string& table) { return committedCount(table); }
};

using Sloshing = Csr_Tank_Sloshing_SectionDAO;

struct SloshingFinder {
    const char* label;
    ResultMsg (*find)(int, std::list<Sloshing*>&);
    int Sloshing::*own;    // the column the finder selects on
    int Sloshing::*other;  // the other id column, which it must ignore
};

const SloshingFinder kSloshingFinders[] = {
    {"FindByTankID", &Sloshing::FindByTankID, &Sloshing::tankID, &Sloshing::tsecID},
    {"FindByTsecID", &Sloshing::FindByTsecID, &Sloshing::tsecID, &Sloshing::tankID},
};

TEST_F(CsrFreeStandingTest, SloshingFindersSelectByTheirOwnColumnOnly) {
    for (const SloshingFinder& f : kSloshingFinders) {
        SCOPED_TRACE(f.label);
        ASSERT_EQ(0, Sloshing().delAll(0).code);

        // 7 stands in the finder's own column of two rows and in the other
        // id column of a third, which must not be found.
        const std::pair<int, int> rows[] = {{7, 1}, {3, 7}, {7, 2}, {4, 5}};
        std::vector<int> wanted;
        for (const auto& [own, other] : rows) {
            Sloshing s;
            s.*f.own = own;
            s.*f.other = other;
            s.frame = own * 10 + other;
            ASSERT_EQ(0, s.save(0).code);
            ASSERT_GT(s.ID, 0);
            if (own == 7) wanted.push_back(s.ID);
        }

        OwnedList<Sloshing> found;
        found.push_back(new Sloshing());  // held before the find: stays in front
        ASSERT_EQ(0, f.find(7, found).code);
        ASSERT_EQ(3u, found.size());
        EXPECT_EQ(-1, found.front()->ID);

        std::vector<int> ids;
        for (auto it = std::next(found.begin()); it != found.end(); ++it) {
            ids.push_back((*it)->ID);
            EXPECT_EQ(7, (*it)->*f.own);
            EXPECT_EQ(70 + (*it)->*f.other, (*it)->frame);
        }
        EXPECT_EQ(wanted, ids);  // in the order the rows were stored

        // A value that no row carries appends nothing.
        EXPECT_EQ(0, f.find(99, found).code);
        EXPECT_EQ(3u, found.size());
    }
}

// Saves two new default records: two rows, in save order, also as another
// connection sees the file.
template <class T>
void expectTwoSavesGiveTwoRows(CsrFreeStandingTest& test) {
    T first;
    T second;
    ASSERT_EQ(0, first.save(0).code);
    ASSERT_EQ(0, second.save(0).code);
    EXPECT_GT(first.ID, 0);
    EXPECT_GT(second.ID, first.ID);
    EXPECT_EQ(2, test.committedRows(T::schema().tableName));

    OwnedList<T> all;
    ASSERT_EQ(0, T::FindAll(all).code);
    ASSERT_EQ(2u, all.size());
    EXPECT_EQ(first.ID, all.front()->ID);
    EXPECT_EQ(second.ID, all.back()->ID);
}

using Run = void (*)(CsrFreeStandingTest&);
const std::pair<const char*, Run> kLoadRecords[] = {
    {"Csr_Cargohold_LoadDAO", &expectTwoSavesGiveTwoRows<Csr_Cargohold_LoadDAO>},
    {"Csr_Cargohold_Load_RhocDAO", &expectTwoSavesGiveTwoRows<Csr_Cargohold_Load_RhocDAO>},
    {"Csr_Cargohold_Load_SteelCoilDAO", &expectTwoSavesGiveTwoRows<Csr_Cargohold_Load_SteelCoilDAO>},
    {"Csr_Oiltank_LoadDAO", &expectTwoSavesGiveTwoRows<Csr_Oiltank_LoadDAO>},
    {"Csr_Ot_Lbhd_Shear_CorrectionDAO", &expectTwoSavesGiveTwoRows<Csr_Ot_Lbhd_Shear_CorrectionDAO>},
    {"Csr_Tank_Sloshing_SectionDAO", &expectTwoSavesGiveTwoRows<Csr_Tank_Sloshing_SectionDAO>},
};

TEST_F(CsrFreeStandingTest, TwoSavesOfNewLoadRecordsGiveTwoRows) {
    for (const auto& [label, run] : kLoadRecords) {
        SCOPED_TRACE(label);
        run(*this);
    }
}

TEST_F(CsrFreeStandingTest, SteelCoilCaseNameComesBackUnchanged) {
    const std::string names[] = {"", "钢卷 LC-2（满载）", "it's \"A\"; --", " trailing "};
    for (const std::string& text : names) {
        SCOPED_TRACE(text);
        Csr_Cargohold_Load_SteelCoilDAO coil;
        coil.lc_name = text;
        coil.tankID = 12;
        ASSERT_EQ(0, coil.save(0).code);

        Csr_Cargohold_Load_SteelCoilDAO* back = nullptr;
        ASSERT_EQ(0, Csr_Cargohold_Load_SteelCoilDAO::FindByID(coil.ID, back).code);
        ASSERT_NE(nullptr, back);
        std::unique_ptr<Csr_Cargohold_Load_SteelCoilDAO> owned(back);
        EXPECT_EQ(text, back->lc_name);
        EXPECT_EQ(12, back->tankID);
    }
}

}  // namespace
