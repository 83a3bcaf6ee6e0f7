// Text helpers. Locale-free: numbers use std::to_chars / std::from_chars, and the
// case functions touch ASCII letters only (UTF-8 texts pass through untouched).
#pragma once

#include "Export.h"

#include <string>
#include <vector>

class HBR_API StringHelper {
public:
    static std::string int2String(int value);
    // Never throws: "" and texts that are not a decimal integer give 0; a leading
    // decimal prefix is read ("12abc" gives 12); out-of-range values saturate.
    static int string2int(std::string text);
    // Shortest text that reads back to exactly the same double.
    static std::string doubleTostring(double value);
    // Never throws; "" or unreadable text gives 0.0.
    static double stringTodouble(std::string text);

    // Pieces in order; "" gives no pieces; "a;;b" gives "a", "", "b".
    static std::vector<std::string> splitString(std::string text, std::string separator);

    static void TrimSpace(std::string& text);  // blanks, tabs, CR, LF at both ends
    static std::string strToUpper(std::string text);
    static std::string strToLower(std::string text);
    static std::string strFirstLower(std::string text);
    static bool stringStartWith(const std::string& text, const std::string& prefix);
    static bool stringEndWith(const std::string& text, const std::string& suffix);
    static int lastCharIndex(const std::string& text, char c);  // -1 when absent
    static void string_replace(std::string& text, const std::string& from, const std::string& to);

    // kind 2: local time "YYYY-MM-DD-HH-MM-SS" (six pieces at "-").
    // kind 4: UTC "YYYYMMDDHHMMSSmmm", fixed width, so texts sort in time order.
    // any other kind: local time "YYYY-MM-DD HH:MM:SS".
    static std::string currTimeStr(int kind);
};
