/*
 * Runs model requests against the metadata store on the session's SQLite handle. The methods share
 * one gate: a missing session, then a call off the owner thread, is refused before the database is
 * used. Reads then go straight to the store, while an add also passes validation, a write guard
 * and a savepoint.
 */
#include "HBRService.h"

#include "MetaStore.h"
#include "ModelSchema.h"
#include "SessionAccess.h"
#include "SessionEngine.h"
#include "Statement.h"
#include "Transaction.h"

using hbr::SessionAccess;

namespace {
const ResultMsg kNoSession(kCodeRefused, "the data manager has no session");
}

ResultMsg MetaDataManager::getCurrMaxVersionNoFromDB(int& version, std::string modelName) {
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    int v = 0;
    ResultMsg r = hbr::MetaStore::maxVersion(SessionAccess::handle(*session_), modelName, v);
    // A failed lookup yields 0; the two refusals above leave the caller's value untouched.
    version = r.code == 0 ? v : 0;
    return r;
}

ResultMsg MetaDataManager::addModelVersion(const MetaModelVersion& model) {
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    // Checked before the guard begins, so an invalid model starts no write.
    ResultMsg r = hbr::ModelSchema::validate(model);
    if (r.code != 0) return r;
    hbr::WriteGuard guard(*session_);
    r = guard.begin();
    if (r.code != 0) return r;
    sqlite3* db = SessionAccess::handle(*session_);
    // A savepoint keeps a half-written model out of the pending transaction.
    hbr::Transaction savepoint(db, "hbr_add_model");
    int rc = savepoint.begin();
    if (rc != SQLITE_OK) return hbr::sqliteFailure(db, rc, "adding a model version");
    r = hbr::MetaStore::addVersion(db, model);
    if (r.code == 0) {
        rc = savepoint.commit();
        // Replaces the add's success, so the guard finishes with the failure.
        if (rc != SQLITE_OK) r = hbr::sqliteFailure(db, rc, "adding a model version");
    }
    return guard.finish(r);  // a model not kept is dropped with the savepoint
}

ResultMsg MetaDataManager::getModelVersion(std::string modelNameOrCode, int version, MetaModelVersion& out) {
    if (session_ == nullptr) return kNoSession;
    if (!SessionAccess::onOwnerThread(*session_)) return SessionAccess::wrongThread(*session_);
    // Unlike the version lookup, `out` is not reset here on failure.
    return hbr::MetaStore::readVersion(SessionAccess::handle(*session_), modelNameOrCode, version, out);
}
