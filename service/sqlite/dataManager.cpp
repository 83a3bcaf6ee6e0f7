#include "HBRService.h"

#include "SessionEngine.h"

dataManager::~dataManager() = default;

ResultMsg dataManager::deletePSession() {
    if (session_ != nullptr && session_->engine().inRowCallback())
        return ResultMsg(kCodeBusy, "the session is running a row callback; close it after the callback returns: " +
                                        session_->getFilePath());
    delete session_;
    session_ = nullptr;
    return ResultMsg(0, "");
}
