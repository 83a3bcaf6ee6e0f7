// Id-list texts: a list of integer ids kept in one text column as the decimal
// ids joined by "," with no blanks and no separator after the last; the empty
// list is the empty text.
//
// Record classes expose such a column through a pair of link methods,
// save<Stem>(ids) and get<Stem>(ids), declared with QEM_ID_LIST_PAIR.
#pragma once

#include "DAO.h"
#include "Export.h"

#include <list>
#include <string>

namespace idlist {

QEM_API std::string toText(const std::list<int>& ids);
// Appends the ids of `text` to `ids` (never clears it). The empty text appends
// nothing; a piece that is not a decimal integer is skipped.
QEM_API void appendFromText(const std::string& text, std::list<int>& ids);

// Stores the list in `member` and saves the whole record with a commit; the
// member keeps the new text whatever the save reports.
QEM_API ResultMsg save(DAO& record, std::string& member, const std::list<int>& ids);
// Appends the ids held by `member`; reads no database, never fails.
QEM_API ResultMsg get(const std::string& member, std::list<int>& ids);

}  // namespace idlist

// Declares save<Stem>/get<Stem> on `member` inside a record class body.
#define QEM_ID_LIST_PAIR(Stem, member)                                                \
    ResultMsg save##Stem(std::list<int> ids) { return idlist::save(*this, member, ids); } \
    ResultMsg get##Stem(std::list<int>& ids) { return idlist::get(member, ids); }
