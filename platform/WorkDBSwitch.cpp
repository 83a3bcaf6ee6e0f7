#include "WorkDBSwitch.h"

#include "HBRService.h"
#include "HarboraNew.h"

namespace workdb {

ResultMsg switchTo(const std::string& path) {
    ResultMsg r = HarboraNew::setCurrentWorkDB(path, 1);
    if (r.code != 0) return ResultMsg(kCodeFailed, r.msg);
    if (HarboraNew::getCurrentWorkDB() != path)
        return ResultMsg(kCodeFailed, "当前工作文件不是 " + path + " 。" + r.msg);
    return r;
}

bool holdsModel(const std::string& model, std::string& found) {
    InstanceDataManager* idm = HarboraNew::getCurrentWorkDBIDM();
    found = idm != nullptr ? idm->modelName : "";
    if (idm != nullptr && found == model) return true;
    (void)HarboraNew::setCurrentWorkDB("", 1);  // closing; the caller answers with its refusal
    return false;
}

}  // namespace workdb
