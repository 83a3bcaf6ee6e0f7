/*
 * Doubles each inner quote and adds an outer pair: O'Brien becomes 'O''Brien'.
 */
#include "RecordFinders.h"

std::string quotedText(const std::string& value) {
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted += '\'';
    for (char c : value) {
        if (c == '\'') quoted += '\'';
        quoted += c;
    }
    quoted += '\'';
    return quoted;
}
