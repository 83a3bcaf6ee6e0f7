#include "HBRService.h"

dataManager::~dataManager() = default;

ResultMsg dataManager::deletePSession() {
    delete session_;
    session_ = nullptr;
    return ResultMsg(0, "");
}
