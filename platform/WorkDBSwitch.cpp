/*
 * Switches the work database, then reads the current path back to confirm it.
 */
#include "WorkDBSwitch.h"

#include "HarboraNew.h"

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

}  // namespace workdb
