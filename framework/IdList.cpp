/*
 * Turns a list of ints into comma-joined text and back, save replacing the record's member while
 * get appends to the caller's list, so a second get repeats the ids.
 */
#include "IdList.h"

#include "StringHelper.h"

#include <charconv>

namespace idlist {

std::string toText(const std::list<int>& ids) {
    std::string text;
    bool first = true;
    for (int id : ids) {
        if (!first) text += ',';
        text += StringHelper::int2String(id);
        first = false;
    }
    return text;
}

void appendFromText(const std::string& text, std::list<int>& ids) {
    for (const std::string& piece : StringHelper::splitString(text, ",")) {
        int value = 0;
        const char* begin = piece.data();
        const char* end = begin + piece.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        // The whole piece must parse: "5x" stops at the x and 3000000000 overflows int, so both
        // are dropped.
        if (piece.empty() || ec != std::errc() || ptr != end) continue;
        ids.push_back(value);
    }
}

ResultMsg save(DAO& record, std::string& member, const std::list<int>& ids) {
    member = toText(ids);
    return record.save(0);
}

ResultMsg get(const std::string& member, std::list<int>& ids) {
    appendFromText(member, ids);
    return ResultMsg();
}

}  // namespace idlist
