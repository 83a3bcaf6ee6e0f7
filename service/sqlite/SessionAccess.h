// Internal to the service library (not installed): what the engine's own
// code reaches in a session, and the row view it makes of a selection's
// current row. Hosts and the record framework see only the public calls of
// HBRSession and HBRRowView; tests built in the tree may include this too.
#pragma once

#include "HBRService.h"

#include <string>
#include <utility>

namespace hbr {

struct SessionAccess {
    static sqlite3* handle(const HBRSession& s) { return s.db_; }
    static SessionEngine& engine(const HBRSession& s) { return *s.engine_; }
    // Opens the session's transaction lazily (see HBRSession).
    static ResultMsg beginWrite(HBRSession& s) { return s.beginWrite(); }
    // A write failed: when SQLite ended the transaction with it, the session
    // forgets it and the failure says that the pending writes were rolled back.
    static ResultMsg afterFailure(HBRSession& s, ResultMsg failed) { return s.afterFailure(std::move(failed)); }
    static void noteInsert(HBRSession& s, long long id) { s.noteInsert(id); }
    static void setLastSQL(HBRSession& s, const std::string& sql) { s.setLastSQL(sql); }

    // The current row of a select statement on a table.
    static HBRRowView rowView(const TableSchema& table, const Statement& st) { return HBRRowView(table, st); }

    // A session is used from the thread that opened it. Builds without
    // NDEBUG check that at the session's entry points (its own calls and its
    // data managers'): a call from another thread is refused before it
    // touches the connection. With NDEBUG nothing is checked.
    static bool onOwnerThread(const HBRSession& s) {
#ifdef NDEBUG
        (void)s;
        return true;
#else
        return openedOnThisThread(s);
#endif
    }
    static bool openedOnThisThread(const HBRSession& s);
    // The refusal of a call from another thread (kCodeRefused).
    static ResultMsg wrongThread(const HBRSession& s);
};

}  // namespace hbr
