/*
 * Converts between text and numbers, splits, trims and replaces text, and formats the time. Number
 * conversions use to_chars and from_chars, and case changes touch ASCII letters alone, so neither
 * depends on the process locale. Parsing reports no errors: text without a leading number gives
 * zero. The functions keep no state between calls, and those that change a text in place take it
 * by non-const reference.
 */
#include "StringHelper.h"

#include "DoubleText.h"
#include "TimeText.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Shared by number parsing and TrimSpace(), so both skip the same four characters; a form feed or
// a non-breaking space is not blank here.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Leading blanks and one '+' skipped (from_chars takes neither).
const char* numberStart(const std::string& text) {
    // The pointer returned refers into `text`, which must outlive its use. For empty or blank text
    // it is the end, and from_chars then reports no number.
    const char* p = text.data();
    const char* e = p + text.size();
    while (p < e && isBlank(*p)) ++p;
    if (p < e && *p == '+') ++p;
    return p;
}

template <typename Number>
std::string toText(Number value) {
    char buf[32];  // enough for any int and the shortest round-trip double
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string StringHelper::int2String(int value) { return toText(value); }

// Parsing stops at the first character that does not fit: " +42abc" gives 42, "1.9" gives 1 and
// "abc" gives 0.
int StringHelper::string2int(std::string text) {
    const char* p = numberStart(text);
    const char* e = text.data() + text.size();
    long long v = 0;
    auto r = std::from_chars(p, e, v);
    // The number does not fit even a long long, so its sign alone picks the limit.
    if (r.ec == std::errc::result_out_of_range) return (p < e && *p == '-') ? INT_MIN : INT_MAX;
    if (r.ec != std::errc()) return 0;
    // Values within a long long but outside an int are clamped: "3000000000" gives INT_MAX.
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

std::string StringHelper::doubleTostring(double value) {
    char buf[32];
    // Statement::columnText() uses the same doubleText(), so a real reads alike from a column and
    // from here.
    return std::string(buf, hbr::doubleText(buf, value));
}

double StringHelper::stringTodouble(std::string text) {
    const char* p = numberStart(text);
    double v = 0.0;
    // The decimal separator is a point whatever the locale, and trailing characters are ignored:
    // "2.5kg" gives 2.5, "2,5" gives 2.
    auto r = std::from_chars(p, text.data() + text.size(), v);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unset: overflow gives +-inf, underflow +-0
        std::string s(p, r.ptr);
        size_t e = s.find_first_of("eE");
        bool under = e != std::string::npos && e + 1 < s.size() && s[e + 1] == '-';
        bool negative = !s.empty() && s[0] == '-';
        double mag = under ? 0.0 : HUGE_VAL;
        return negative ? -mag : mag;
    }
    return r.ec == std::errc() ? v : 0.0;
}

std::vector<std::string> StringHelper::splitString(std::string text, std::string separator) {
    std::vector<std::string> pieces;
    // Empty text gives no pieces, not one empty piece. Otherwise empty pieces are kept: "a,,b,"
    // split at "," gives "a", "", "b" and "".
    if (text.empty()) return pieces;
    // An empty separator is found at every position without moving `start`, so the loop below
    // would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

void StringHelper::TrimSpace(std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    // For text made of blanks alone, `b` has reached the end and equals `e`, which leaves an empty
    // string.
    text = text.substr(b, e - b);
}

// Bytes outside a to z pass unchanged, so UTF-8 sequences stay intact and the length is kept.
std::string StringHelper::strToUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string StringHelper::strToLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string StringHelper::strFirstLower(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

bool StringHelper::stringStartWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StringHelper::stringEndWith(const std::string& text, const std::string& suffix) {
    // The size test comes first, as the unsigned subtraction would wrap for a suffix longer than
    // the text.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int StringHelper::lastCharIndex(const std::string& text, char c) {
    size_t at = text.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

// Matches are taken from left to right without overlap, and inserted text is not searched again:
// replacing "aa" by "b" in "aaa" gives "ba". `text` changes only at the end, so `from` and `to`
// may refer to it.
void StringHelper::string_replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    std::string out;
    size_t start = 0;
    while (true) {
        size_t at = text.find(from, start);
        if (at == std::string::npos) break;
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    // A match moves `start` by at least one, so zero means that nothing was found and `text` stays
    // as it is.
    if (start == 0) return;
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

std::string StringHelper::currTimeStr(int kind) {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm tm{};
    char buf[40];
    // Kind 4 is in UTC, 17 digits without separators for a four-digit year; other kinds are local
    // time. Seconds and milliseconds come from one clock reading, so they belong to the same
    // moment.
    if (kind == 4) {
        gmtime_r(&secs, &tm);
        int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
        std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                      tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
        return buf;
    }
    return hbr::localTimeText(secs, kind);
}

std::string hbr::localTimeText(std::time_t secs, int kind) {
    std::tm tm{};
    char buf[40];
    // The _r form fills the caller's `tm`, not a buffer shared between threads.
    localtime_r(&secs, &tm);
    // Kind 2 uses hyphens throughout, with no blank or colon; any other kind gets the usual date
    // and time form.
    const char* form = kind == 2 ? "%04d-%02d-%02d-%02d-%02d-%02d" : "%04d-%02d-%02d %02d:%02d:%02d";
    std::snprintf(buf, sizeof buf, form, tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
    return buf;
}
