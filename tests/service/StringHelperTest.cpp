// Text helpers: locale-free numbers, splitting, trimming, ASCII-only case,
// time stamps.
#include "StringHelper.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <locale>
#include <random>
#include <sstream>

namespace {

// A C++ locale whose decimal point is ",", whether or not the system has one.
struct CommaPoint : std::numpunct<char> {
    // With the separator and grouping below, a stream under this locale prints 1234567 as
    // 1.234.567 and 0.5 as 0,5.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The octal escape is the value 3, not the digit: groups of three.
    std::string do_grouping() const override { return "\3"; }
};

// Also the C library's locale, when the system has one with a "," (the set-up
// script generates de_DE.UTF-8).
class CommaLocale {
public:
    // std::locale::global returns the locale it replaces, which old_ keeps for the destructor. The
    // new locale owns the facet and deletes it. Having no name, it can't be relied on to change
    // the C library's locale, so that one is set separately below.
    CommaLocale() : old_(std::locale::global(std::locale(std::locale::classic(), new CommaPoint))) {
        // A null name only queries. The answer is copied because later setlocale calls may
        // overwrite the returned text.
        oldC_ = std::setlocale(LC_ALL, nullptr);
        // A refused name returns null and changes nothing, so the first installed one wins; if
        // none is, cLocale stays false.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
            if (std::setlocale(LC_ALL, name) != nullptr) {
                cLocale = true;
                break;
            }
    }
    bool cLocale = false;
    ~CommaLocale() {
        // Both locales are process-wide, so they are put back for the tests that run afterwards.
        std::setlocale(LC_ALL, oldC_.c_str());
        std::locale::global(old_);
    }

private:
    std::locale old_;
    std::string oldC_;
};

TEST(StringHelperTest, RealsRoundTripExactlyUnderACommaLocale) {
    CommaLocale comma;
    std::ostringstream stream;
    stream << 0.5;
    ASSERT_EQ(stream.str(), "0,5");  // the locale is really hostile
    if (comma.cLocale) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%g", 0.5);
        ASSERT_STREQ(buf, "0,5");
    } else {
        std::printf("note: no C locale with a decimal comma on this system\n");
    }
    // Large, tiny and subnormal values, and the neighbour of 1.0, which needs 17 significant
    // digits. The comparison below is exact, without a tolerance.
    const double values[] = {0.1, 1.0 / 3.0, -2.5, 123456.789, 1e300, -1e-300, DBL_MAX, DBL_MIN, 5e-324,
                             std::nextafter(1.0, 2.0), 0.0, 100.0};
    for (double v : values) {
        std::string text = StringHelper::doubleTostring(v);
        // Checked apart from the round trip, which would also succeed if both directions used the
        // comma.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(StringHelper::stringTodouble(text), v) << text;
    }
    EXPECT_EQ(StringHelper::doubleTostring(0.1), "0.1");
    EXPECT_EQ(StringHelper::doubleTostring(2.5), "2.5");
    EXPECT_EQ(StringHelper::int2String(-1234567), "-1234567");
    EXPECT_EQ(StringHelper::stringTodouble("1.5"), 1.5);
}

// The text of a real is std::to_chars's (shortest text that reads back,
// fixed or exponent form). Reals with a short decimal form take a quicker
// path; these cases hold both paths and the edges between them.
TEST(StringHelperTest, RealTextsAreThoseOfToChars) {
    auto expected = [](double v) {
        char buf[64];
        // to_chars writes no terminating zero; the returned ptr marks the end of the text.
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    // Several values sit just below or on powers of two, such as 562949953421312 = 2^49, where the
    // spacing of doubles changes. 9007199254740993 is 2^53 + 1, which no double holds, so it
    // becomes 9007199254740992. Comparing texts also tells -0.0 from 0.0, which == would not.
    std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, 0.1, 0.2, 0.3, 0.1 + 0.2, 2.5, 9.5, 10.0, 100.0,
                                  1200.0, 1e5, 1e10, 1e14, 1e15, 1e16, 1e22, 1e23, 0.001, 0.0001, 0.00012,
                                  1e-5, 1.5e-7, 123456.789, 1234.5625, 99999.99999, 0.999999, 1.0 / 3.0,
                                  562949953421311.0, 562949953421312.0, 562949953421311.5, 281474976710655.75,
                                  4503599627370495.5, 9007199254740993.0, DBL_MAX, DBL_MIN, 5e-324,
                                  std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0), std::nextafter(0.1, 1.0),
                                  HUGE_VAL, -HUGE_VAL};
    // The fixed seed gives the same values in every run, so a mismatch can be repeated.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i) {
        // Any bit pattern, short decimals of every size, and integers.
        std::uint64_t bits = random();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        // At most eight digits, then scaled: 1234 with exponent 3 gives 1.234 in the next line. A
        // zero here becomes -0.0 in the negated product.
        const double digits = static_cast<double>(random() % 100000000);
        values.push_back(digits / std::pow(10.0, static_cast<double>(random() % 20)));
        values.push_back(-digits * std::pow(10.0, static_cast<double>(random() % 9)));
        // Multiples of 1/1024 are exact in binary yet can need ten decimals: 1/1024 is
        // 0.0009765625.
        values.push_back(static_cast<double>(random() % 4096) / 1024.0 + static_cast<double>(random() % 100000));
    }
    int mismatches = 0;
    for (double v : values) {
        // Random bit patterns include NaNs, which are left out.
        if (std::isnan(v)) continue;
        const std::string text = StringHelper::doubleTostring(v);
        // Every mismatch is counted, but only the first ten are printed.
        if (text != expected(v) && ++mismatches <= 10) ADD_FAILURE() << text << " != " << expected(v);
    }
    EXPECT_EQ(mismatches, 0);

    // Under another rounding mode the texts stay the same.
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const std::string upward = StringHelper::doubleTostring(0.1) + " " + StringHelper::doubleTostring(1234.5625);
    // Nearest rounding returns before the check, so a failed expectation can't leave the changed
    // mode to later tests.
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(upward, "0.1 1234.5625");
}

TEST(StringHelperTest, NumberTextsNeverThrow) {
    struct IntCase {
        const char* text;
        int value;
    } ints[] = {{"", 0}, {"12", 12}, {"-7", -7}, {"+5", 5}, {" 42", 42}, {"12abc", 12}, {"abc", 0},
                {"1.9", 1}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
                {"999999999999999999999999", INT_MAX}, {"-", 0}, {"2147483647", INT_MAX}};
    // Leading blanks and a sign are accepted and reading stops at the first other character, so
    // "1.9" gives 1. Out-of-range texts clamp to the nearer limit, even those too long for 64
    // bits.
    for (const auto& c : ints) EXPECT_EQ(StringHelper::string2int(c.text), c.value) << c.text;
    struct RealCase {
        const char* text;
        double value;
    } reals[] = {{"", 0.0}, {"abc", 0.0}, {"2.5x", 2.5}, {" -0.5", -0.5}, {"+3", 3.0}, {"1e999", HUGE_VAL},
                 {"-1e999", -HUGE_VAL}, {"1e-999", 0.0}, {"1,5", 1.0}};
    // "1,5" gives 1.0 because the comma ends the number. Overflow gives a signed infinity,
    // underflow zero.
    for (const auto& c : reals) EXPECT_EQ(StringHelper::stringTodouble(c.text), c.value) << c.text;
}

TEST(StringHelperTest, SplitString) {
    using V = std::vector<std::string>;
    struct Case {
        const char *text, *sep;
        V pieces;
    } cases[] = {
        {"", ";", {}},
        {"12", ";", {"12"}},
        {"1;2;3", ";", {"1", "2", "3"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"1;", ";", {"1", ""}},
        {";", ";", {"", ""}},
        {"a::b::", "::", {"a", "b", ""}},
        {"abc", "", {"abc"}},
    };
    // n separators give n + 1 pieces, empty ones included: "a::b::" gives three. Empty text gives
    // none, and an empty separator leaves the text whole.
    for (const auto& c : cases) EXPECT_EQ(StringHelper::splitString(c.text, c.sep), c.pieces) << c.text;
}

TEST(StringHelperTest, TrimCaseAndSearch) {
    std::string t = " \t\r\n a b \n\t ";
    StringHelper::TrimSpace(t);
    EXPECT_EQ(t, "a b");
    t = "   ";
    StringHelper::TrimSpace(t);
    EXPECT_EQ(t, "");

    // Bytes above 0x7F must pass through both case changes untouched, or the UTF-8 characters
    // would break.
    const std::string chinese = "\xE9\xA1\xB9\xE7\x9B\xAE";  // two CJK characters
    EXPECT_EQ(StringHelper::strToUpper("hull.vrlp" + chinese), "HULL.VRLP" + chinese);
    EXPECT_EQ(StringHelper::strToLower("ABC\xC3\x84" + chinese), "abc\xC3\x84" + chinese);
    EXPECT_EQ(StringHelper::strFirstLower("PanelID"), "panelID");
    EXPECT_EQ(StringHelper::strFirstLower("_x"), "_x");
    EXPECT_EQ(StringHelper::strFirstLower(""), "");

    EXPECT_TRUE(StringHelper::stringStartWith("hull.VRLP", "hull"));
    EXPECT_FALSE(StringHelper::stringStartWith("hull.VRLP", "Hull"));
    EXPECT_TRUE(StringHelper::stringEndWith("a.vrlpBackup", ".vrlpBackup"));
    EXPECT_FALSE(StringHelper::stringEndWith("a.vrlpbackup", ".vrlpBackup"));
    // A suffix longer than the text is simply no match.
    EXPECT_FALSE(StringHelper::stringEndWith("p", "long"));
    EXPECT_EQ(StringHelper::lastCharIndex("a_b_c", '_'), 3);
    EXPECT_EQ(StringHelper::lastCharIndex("abc", '_'), -1);

    std::string r = "a.VRLP.VRLP";
    StringHelper::string_replace(r, ".VRLP", "_x");
    EXPECT_EQ(r, "a_x_x");
    // An empty search text matches everywhere, so it must leave the string alone.
    StringHelper::string_replace(r, "", "zz");
    EXPECT_EQ(r, "a_x_x");
    // Searching again from the start would find the inserted x each time and never end.
    StringHelper::string_replace(r, "x", "xx");  // no re-scan of what was put in
    EXPECT_EQ(r, "a_xx_xx");
}

// Whether `text` has the shape of `pattern`, where '9' stands for any digit.
bool hasShape(const std::string& text, const std::string& pattern) {
    // Equal lengths make pattern[k] valid for every k below.
    if (text.size() != pattern.size()) return false;
    for (size_t k = 0; k < text.size(); ++k) {
        const bool digit = text[k] >= '0' && text[k] <= '9';
        if (pattern[k] == '9' ? !digit : text[k] != pattern[k]) return false;
    }
    return true;
}

TEST(StringHelperTest, TimeStamps) {
    std::string two = StringHelper::currTimeStr(2);
    EXPECT_TRUE(hasShape(two, "9999-99-99-99-99-99")) << two;
    std::vector<std::string> pieces = StringHelper::splitString(two, "-");
    // Stops the test here on a wrong count, since pieces[0] is read next.
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_GE(StringHelper::string2int(pieces[0]), 2024);

    std::string plain = StringHelper::currTimeStr(0);
    EXPECT_TRUE(hasShape(plain, "9999-99-99 99:99:99")) << plain;

    std::string prev = StringHelper::currTimeStr(4);
    // With a fixed width of 17 digits, comparing texts as strings orders them as numbers, which
    // the loop below relies on.
    EXPECT_TRUE(hasShape(prev, std::string(17, '9'))) << prev;
    for (int i = 0; i < 20; ++i) {
        std::string next = StringHelper::currTimeStr(4);
        // Equality is allowed, as two calls can fall within the same clock step.
        EXPECT_GE(next, prev);
        prev = next;
    }
}

}  // namespace
