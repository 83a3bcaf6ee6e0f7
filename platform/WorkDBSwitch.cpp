#include "WorkDBSwitch.h"

#include "HBRService.h"
#include "HarboraNew.h"

#include <memory>

namespace workdb {

ResultMsg switchTo(const std::string& path) {
    ResultMsg r = HarboraNew::setCurrentWorkDB(path, 1);
    // Whatever failure code the facade gives, callers see kCodeFailed with its text.
    if (r.code != 0) return ResultMsg(kCodeFailed, r.msg);
    // The comparison is exact, so the facade must report the same spelling of the path that was
    // passed in; a success code alone does not count.
    if (HarboraNew::getCurrentWorkDB() != path)
        return ResultMsg(kCodeFailed, "当前工作文件不是 " + path + " 。" + r.msg);
    return r;
}

Switch::~Switch() {
    // The operation's refusal is the answer; the put-back cannot be refused
    // (no row callback runs on the session the operation opened).
    if (switched_) (void)HarboraNew::putBackWorkDB(previous_);
}

ResultMsg Switch::to(const std::string& path) {
    InstanceDataManager* current = HarboraNew::getCurrentWorkDBIDM();
    HBRSession* session = current != nullptr ? current->getPSession() : nullptr;
    if (session != nullptr && session->inRowCallback()) return switchTo(path);  // refused, nothing changed
    previous_ = HarboraNew::takeWorkDB();
    switched_ = true;
    return switchTo(path);
}

void Switch::keep() {
    if (!switched_) return;
    switched_ = false;
    (void)HarboraNew::closeTakenWorkDB(previous_);  // a refusal is logged; the operation is done
}

std::string pendingWritesRefusal(const std::string& path) {
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    HBRSession* session = idm != nullptr ? idm->getPSession() : nullptr;
    if (session == nullptr || !session->hasPendingWrites() || !session->isFileAt(path)) return "";
    return "the host's own writes pending on " + path +
           " hold its lock: commit them (HarboraNew::updateCommit) or roll them back before opening it again";
}

bool holdsModel(const std::string& model, std::string& found) {
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    found = idm != nullptr ? idm->modelName : "";
    return idm != nullptr && found == model;
}

ResultMsg readApart(const std::string& path, int flag, const std::function<ResultMsg(InstanceDataManager&)>& read) {
    HBRService* service = HarboraNew::getCurrService();
    if (service == nullptr) return ResultMsg(kCodeFailed, "服务未初始化。");
    ResultMsg r;
    for (const bool readOnly : {true, false}) {
        HBRSession* session = nullptr;
        r = service->createSession(path, session, readOnly);
        std::unique_ptr<HBRSession> sessionOwner(session);
        if (r.code == 0 && session == nullptr) r = ResultMsg(kCodeFailed, "createSession() 未返回对象！");
        if (r.code != 0) {
            // No other reader can help a missing or foreign file, and one
            // lock wait is enough: a read-write session would wait again.
            if (r.code == kCodeNotFound || r.code == kCodeNotOurs || r.code == kCodeBusy) return r;
            continue;
        }
        InstanceDataManager* idm = nullptr;
        r = session->createInstanceDataManager(idm, flag);
        std::unique_ptr<InstanceDataManager> idmOwner(idm);  // deleted before its session
        if (r.code == 0 && idm == nullptr) r = ResultMsg(kCodeFailed, "createInstanceDataManager() 未返回对象！");
        if (r.code == 0) r = read(*idm);
        if (r.code == 0 || r.code == kCodeBusy) return r;
    }
    return r;
}

ResultMsg modelOf(const std::string& path, std::string& model) {
    return readApart(path, 0, [&model](InstanceDataManager& idm) {
        model = idm.modelName;
        return ResultMsg();
    });
}

ResultMsg lockFailure(const ResultMsg& look) {
    return ResultMsg(kCodeFailed, "建立连接失败！ERROR: " + look.msg);  // as the facade's failed connection
}

}  // namespace workdb
