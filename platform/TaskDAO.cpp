#include "TaskDAO.h"

#include "FileHelper.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "PathRules.h"
#include "WorkDBSwitch.h"

QEM_COLUMNS_CORE(TaskDAO, TaskMapper, "T_TaskInfo_1",
    col("CName_1", &DAO::name))

namespace {
const char* kCreate = "任务无法建立！ ";
const char* kOpen = "任务无法打开！ ";
const char* kTaskModel = "TD";

// The refusals both operations share; empty text when the members are usable.
std::string refusal(const char* prefix, const TaskDAO& t) {
    std::string p = prefix;
    if (t.name.empty()) return p + "任务名不能为空。";
    if (t.folderPath.empty()) return p + "任务文件夹路径不能为空。";
    if (t.taskFileName.empty()) return p + "任务文件名不能为空。";
    if (!pathrules::isSingleComponent(t.name)) return p + "任务名无效：" + t.name;
    if (!pathrules::isSingleComponent(t.taskFileName)) return p + "任务文件名无效：" + t.taskFileName;
    return "";
}
}  // namespace

ResultMsg TaskDAO::create() {
    ID = -1;  // a new task file holds no task row: always insert
    // Each member is trimmed only once the ones before it passed.
    StringHelper::TrimSpace(name);
    if (name.empty()) return ResultMsg(kCodeFailed, std::string(kCreate) + "任务名不能为空。");
    StringHelper::TrimSpace(folderPath);
    if (folderPath.empty()) return ResultMsg(kCodeFailed, std::string(kCreate) + "任务文件夹路径不能为空。");
    StringHelper::TrimSpace(taskFileName);
    std::string refused = refusal(kCreate, *this);
    if (!refused.empty()) return ResultMsg(kCodeFailed, refused);

    FolderHelper::folderPathStrNormalize(folderPath);
    const std::string path = folderPath + taskFileName;
    if (FileHelper::isFileExists(path))
        return ResultMsg(kCodeFailed, std::string(kCreate) + "项目文件已存在。" + folderPath + taskFileName);

    int made = FolderHelper::createDirFolder(folderPath);
    if (made == -1) return ResultMsg(kCodeFailed, "task文件夹创建失败!" + folderPath);

    ResultMsg r = HarboraNew::createNewHBR(kTaskModel, taskFileName, folderPath, name);
    if (r.code != 0) {
        if (made == 0) pathrules::removeFolderIfEmpty(folderPath);
        return ResultMsg(r.code, "建立任务数据库文件失败。HarboraNew::createNewHBR() ERROR: " + r.msg);
    }

    // Refused from here on, the call leaves the new file on disk and the
    // host on the work database it was on.
    workdb::Switch onto;
    r = onto.to(path);
    if (r.code != 0) return r;

    r = save(0);
    if (r.code != 0) return ResultMsg(kCodeFailed, "保存项目基本信息失败！ERROR: " + r.msg);
    onto.keep();
    return ResultMsg(0, r.msg);
}

ResultMsg TaskDAO::open() {
    StringHelper::TrimSpace(name);
    StringHelper::TrimSpace(folderPath);
    StringHelper::TrimSpace(taskFileName);
    std::string refused = refusal(kOpen, *this);
    if (!refused.empty()) return ResultMsg(kCodeFailed, refused);

    FolderHelper::folderPathStrNormalize(folderPath);
    const std::string path = folderPath + taskFileName;
    if (!FileHelper::isFileExists(path))
        return ResultMsg(kCodeFailed, std::string(kOpen) + "任务文件不存在。" + folderPath + taskFileName);
    const std::string pending = workdb::pendingWritesRefusal(path);
    if (!pending.empty()) return ResultMsg(kCodeFailed, kOpen + pending);

    // Refused before the switch, which would upgrade it (see ProjectDAO::open).
    const std::string notATask = std::string(kOpen) + "文件不是任务文件（数据模型为";
    std::string model;
    const ResultMsg look = workdb::modelOf(path, model);
    if (look.code == 0 && model != kTaskModel) return ResultMsg(kCodeFailed, notATask + model + "）。" + path);

    // A lock that outlasted the wait: answered as the switch answers it. A
    // refusal after the switch puts the previous work database back.
    workdb::Switch onto;
    ResultMsg r = look.code == kCodeBusy ? workdb::lockFailure(look) : onto.to(path);
    if (r.code != 0) return r;
    if (!workdb::holdsModel(kTaskModel, model)) return ResultMsg(kCodeFailed, notATask + model + "）。" + path);

    OwnedList<TaskDAO> rows;
    r = findAllRecords<TaskDAO>(rows);
    for (TaskDAO* t : rows) ID = t->ID;  // the last row found keeps its id
    if (r.code != 0) return ResultMsg(kCodeFailed, "保存项目打开信息失败！ERROR: " + r.msg);

    r = save(0);
    if (r.code != 0) return ResultMsg(kCodeFailed, "保存项目打开信息失败！ERROR: " + r.msg);
    onto.keep();
    return ResultMsg(0, r.msg);
}
