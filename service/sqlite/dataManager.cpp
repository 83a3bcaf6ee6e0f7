/*
 * Closes the session a data manager holds; the session stays open when the call is refused.
 */
#include "HBRService.h"

#include "SessionAccess.h"
#include "SessionEngine.h"

dataManager::~dataManager() = default;

ResultMsg dataManager::deletePSession() {
    // The thread comes first, so the engine is asked about callbacks on the session's own thread.
    if (session_ != nullptr && !hbr::SessionAccess::onOwnerThread(*session_))
        return hbr::SessionAccess::wrongThread(*session_);
    if (session_ != nullptr && hbr::SessionAccess::engine(*session_).inRowCallback())
        return ResultMsg(kCodeBusy, "the session is running a row callback; close it after the callback returns: " +
                                        session_->getFilePath());
    delete session_;
    session_ = nullptr;
    return ResultMsg(0, "");
}
