#include "ProjectDAO.h"

#include "FileHelper.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "LogManager.h"
#include "OwnedList.h"
#include "PathRules.h"
#include "ProjectOpenedDAO.h"
#include "TaskDAO.h"
#include "WorkDBSwitch.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <vector>

// Each of the three dates is stored as six integers, so splitDate() has to fill them before a
// save; the text forms of the times have no column in this table.
QEM_COLUMNS_CORE(ProjectDAO, ProjectMapper, "T_Project_1",
    col("CName_1", &DAO::name),
    col("CFolderPath_1", &ProjectDAO::folderPath),
    col("CProjectFileName_1", &ProjectDAO::projectFileName),
    col("CCreateYear_1", &ProjectDAO::createYear),
    col("CCreateMonth_1", &ProjectDAO::createMonth),
    col("CCreateDay_1", &ProjectDAO::createDay),
    col("CCreateHour_1", &ProjectDAO::createHour),
    col("CCreateMin_1", &ProjectDAO::createMin),
    col("CCreateSec_1", &ProjectDAO::createSec),
    col("CEditYear_1", &ProjectDAO::editYear),
    col("CEditMonth_1", &ProjectDAO::editMonth),
    col("CEditDay_1", &ProjectDAO::editDay),
    col("CEditHour_1", &ProjectDAO::editHour),
    col("CEditMin_1", &ProjectDAO::editMin),
    col("CEditSec_1", &ProjectDAO::editSec),
    col("COpenYear_1", &ProjectDAO::openYear),
    col("COpenMonth_1", &ProjectDAO::openMonth),
    col("COpenDay_1", &ProjectDAO::openDay),
    col("COpenHour_1", &ProjectDAO::openHour),
    col("COpenMin_1", &ProjectDAO::openMin),
    col("COpenSec_1", &ProjectDAO::openSec),
    col("CShipType_T_4", &ProjectDAO::shipType_T),
    col("CApplicableRules_T_1", &ProjectDAO::applicableRules_T),
    col("CRuleVersion_T_1", &ProjectDAO::ruleVersion_T),
    col("CSectionTipical_8", &ProjectDAO::sectionTipical),
    col("CFixed_2", &ProjectDAO::fixed),
    col("CCalculationCompany_49", &ProjectDAO::calculationCompany),
    col("CCalculator_49", &ProjectDAO::calculator),
    col("CModeler_49", &ProjectDAO::modeler),
    col("CPlanApprovalNo_49", &ProjectDAO::planApprovalNo),
    col("CDB_MVersion_58", &ProjectDAO::dB_MVersion),
    col("CDP_RVersion_58", &ProjectDAO::dP_RVersion),
    col("CUpgrade_59", &ProjectDAO::upgrade))

namespace {

LogManager* logger() { return HBRService::GetLogger(); }

const char* kCreate = "项目无法建立！ ";
const char* kOpen = "项目无法打开！ ";
const char* kProjectModel = "M_ProjectData";
const char* kBackupSuffix = ".vrlpBackup";
const size_t kStampLength = 17;  // StringHelper::currTimeStr(4)

// Splits a currTimeStr(2) text into year, month, day, hour, minute, second.
void splitDate(const std::string& stamp, int* fields[6]) {
    // Fields missing from the text become 0, so no old value survives: "2024-3-9" gives 2024, 3,
    // 9, 0, 0, 0.
    std::vector<std::string> pieces = StringHelper::splitString(stamp, "-");
    for (size_t k = 0; k < 6; ++k) *fields[k] = k < pieces.size() ? StringHelper::string2int(pieces[k]) : 0;
}

bool endsWithVrlp(const std::string& fileName) {
    // A name that is nothing but the extension is refused, so the stem cut off in
    // backupProjectFile() is never empty. The comparison ignores case: "hull.vrlp" passes as well.
    if (fileName.size() <= 5) return false;
    return StringHelper::strToUpper(fileName.substr(fileName.size() - 5)) == ".VRLP";
}

// stem + "_" + 17 digits + ".vrlpBackup"
bool isBackupOf(const std::string& name, const std::string& stem) {
    const std::string suffix = kBackupSuffix;
    // The exact length keeps other projects' backups out. For the stem "hull" it is 4 + 1 + 17 +
    // 11 = 33, so "hull_2_" with its stamp and suffix, 35 long, is not taken for a backup of
    // "hull". It also keeps the index in the digit loop within the name.
    if (name.size() != stem.size() + 1 + kStampLength + suffix.size()) return false;
    if (!StringHelper::stringStartWith(name, stem + "_") || !StringHelper::stringEndWith(name, suffix))
        return false;
    for (size_t k = stem.size() + 1; k < stem.size() + 1 + kStampLength; ++k)
        if (!std::isdigit(static_cast<unsigned char>(name[k]))) return false;
    return true;
}

// Writes the library makes on its own account (`write` makes them without
// a commit). When the host has writes pending on the session, they join
// those, and the host's own commit stores them or says why not; otherwise
// they are committed here. A failure drops them again, leaves what the host
// had pending as it was (unless the failure says that SQLite rolled it
// back), and is the answer.
ResultMsg writeOnOwnAccount(HBRSession* session, const std::function<ResultMsg()>& write) {
    if (session == nullptr) return write();  // answers that no database is open
    const bool hostPending = session->hasPendingWrites();
    ResultMsg r = session->beginBatch();
    if (r.code == 0) r = write();
    if (r.code == 0 && !hostPending) r = session->commit();
    (void)session->endBatch(r.code == 0);  // after a commit, only closes the batch
    return r;
}

const char* const kOpenedRecordFailed = "保存项目文件基本信息，同步更新项目打开信息时，失败！ERROR: ";

// The opened-project record's write lock, taken before a project open,
// creation or save writes anything: another program's lock on the
// project-management file then refuses the call before the project file is
// made or written (its upgrade, its row), where at the record's save the
// refusal would come after them. The record's save commits under it. A call
// refused before that drops the transaction taken here (none when the host
// had writes pending on the file: the lock was its own already, and they
// stay as they were).
class OpenedRecordLock {
public:
    OpenedRecordLock() = default;
    OpenedRecordLock(const OpenedRecordLock&) = delete;
    OpenedRecordLock& operator=(const OpenedRecordLock&) = delete;
    ~OpenedRecordLock() {
        if (began_ && session_->hasPendingWrites()) (void)session_->rollback();
    }
    // Code 1 with the text of a failed record save, as the save would
    // answer the lock later.
    ResultMsg take() {
        ProjectOpenedDAO record;
        session_ = DAO::sessionOf(record.getIDM());
        if (session_ == nullptr) return ResultMsg();  // the record's save answers that it is not open
        const bool hostPending = session_->hasPendingWrites();
        const ResultMsg r = session_->beginWrite();
        if (r.code != 0) return ResultMsg(kCodeFailed, kOpenedRecordFailed + r.msg);
        began_ = !hostPending;
        return r;
    }

private:
    HBRSession* session_ = nullptr;
    bool began_ = false;
};

}  // namespace

// ---------------------------------------------------------------- paths

std::string ProjectDAO::projectFolderPath() {
    // The member itself is rewritten, not just the returned text, so code that runs after this
    // call can use folderPath directly.
    StringHelper::TrimSpace(folderPath);
    // No separator is put between the two parts, so the default top folder has to end in one.
    if (folderPath.empty()) folderPath = HarboraNew::getDefaultProjectTopFolder() + name;
    folderPath = pathrules::absoluteFolder(folderPath);
    return folderPath;
}

std::string ProjectDAO::projectFilePath() { return projectFolderPath() + projectFileName; }

// ---------------------------------------------------------------- finders

ResultMsg ProjectDAO::FindAll(ProjectDAO*& out) {
    OwnedList<ProjectDAO> found;
    ResultMsg r = findAllRecords<ProjectDAO>(found);
    if (!found.empty()) {
        out = found.front();
        found.pop_front();
    }
    // A find that failed may have read only some of the rows: nothing is
    // deleted on its word.
    if (r.code != 0 || found.empty()) return r;
    // Surplus rows are tidied on the way, all in one transaction; the find's
    // result is the answer unless the tidying failed (the table would still
    // hold them).
    const ResultMsg tidied = writeOnOwnAccount(sessionOf(HarboraNew::getCurrentWorkDBIDM()), [&found] {
        for (ProjectDAO* p : found) {
            ResultMsg deleted = p->DAO::delself(1);
            if (deleted.code != 0) return deleted;
        }
        return ResultMsg();
    });
    return tidied.code != 0 ? tidied : r;
}

ResultMsg ProjectDAO::FindAllProjectOpened(std::list<ProjectDAO*>& out) {
    OwnedList<ProjectOpenedDAO> opened;
    int code = ProjectOpenedDAO::FindAll(opened);
    for (ProjectOpenedDAO* o : opened) {
        // Has to be null for each record, because toProject() allocates a new project only then.
        // The new object goes into the caller's list, and the caller owns it.
        ProjectDAO* p = nullptr;
        o->toProject(p);
        out.push_back(p);
        p->fileState = 1;
        // The folder is tested first, so that a missing folder (-1) can be told from a folder that
        // has lost its file (0).
        if (FolderHelper::FolderExists(p->folderPath)) {
            FolderHelper::folderPathStrNormalize(p->folderPath);
            if (!FileHelper::isFileExists(p->folderPath + p->projectFileName)) p->fileState = 0;
        } else {
            p->fileState = -1;
        }
    }
    // Checked after the loop, so records that were read are handed over even when the result is an
    // error.
    if (code != 0) return ResultMsg(code, "ProjectOpenedDAO::FindAll() ERROR.");
    return ResultMsg();
}

// ---------------------------------------------------------------- save, delete

ResultMsg ProjectDAO::save(int /*noCommit*/) {
    // The record's lock first: a lock on the project-management file then
    // refuses the save before the project row is written.
    OpenedRecordLock recordLock;
    const ResultMsg locked = recordLock.take();
    if (locked.code != 0) {
        logger()->appendError("ProjectDAO::save()", locked.msg);
        return locked;
    }
    // A file holds one project row: only a find that succeeded and found
    // none lets the row be inserted. A row that could not be read is not
    // "no row", and nothing is written on a failed find.
    ProjectDAO* stored = nullptr;
    const ResultMsg found = FindAll(stored);
    std::unique_ptr<ProjectDAO> storedOwner(stored);
    if (found.code != 0) {
        ResultMsg fail(kCodeFailed, "保存项目文件基本信息失败！ERROR: " + found.msg);
        logger()->appendError("ProjectDAO::save()", fail.msg);
        return fail;
    }
    if (stored != nullptr) ID = stored->ID;
    FolderHelper::folderPathStrNormalize(folderPath);

    ResultMsg r = DAO::save(0);
    if (r.code != 0) {
        ResultMsg fail(kCodeFailed, "保存项目文件基本信息失败！ERROR: " + r.msg);
        logger()->appendError("ProjectDAO::save()", fail.msg);
        return fail;
    }
    ProjectOpenedDAO opened;
    opened.copyFromProject(this);
    r = opened.save(0);
    if (r.code != 0) {
        ResultMsg fail(kCodeFailed, kOpenedRecordFailed + r.msg);
        logger()->appendError("ProjectDAO::save()", fail.msg);
        return fail;
    }
    return ResultMsg(0, r.msg);
}

ResultMsg ProjectDAO::delself() {
    // Removes the row in the work database only; the opened-project record stays until
    // eraseOpenedRecord() is called.
    ResultMsg r = DAO::delself(0);
    if (r.code != 0) return ResultMsg(r.code, " 删除工程记录totalDAO::delself()失败。");
    return r;
}

ResultMsg ProjectDAO::eraseOpenedRecord() {
    ProjectOpenedDAO opened;
    // The copy brings no ID with it, so the deletion goes by folder path and removes the records
    // of that folder. With a blank path nothing is deleted.
    opened.copyFromProject(this);
    return opened.delself(0);
}

ResultMsg ProjectDAO::updateFixedFlag(int value) {
    fixed = value;
    ProjectOpenedDAO opened;
    opened.copyFromProject(this);
    ResultMsg r = opened.save(0);
    if (r.code != 0) {
        ResultMsg fail(kCodeFailed, kOpenedRecordFailed + r.msg);
        logger()->appendError("ProjectDAO::ProjectDAO::updateFixedFlag():: pOpened.save()", fail.msg);
        return fail;
    }
    return ResultMsg(0, r.msg);
}

ResultMsg ProjectDAO::getVersionInfo(std::string& dataModelVersion, std::string& releaseVersion) {
    // An empty version is shown as "--"; the stored members are not changed and the result is
    // always success.
    dataModelVersion = dB_MVersion.empty() ? "--" : dB_MVersion;
    releaseVersion = dP_RVersion.empty() ? "--" : dP_RVersion;
    return ResultMsg();
}

// ---------------------------------------------------------------- create, open

ResultMsg ProjectDAO::create() {
    ID = -1;
    StringHelper::TrimSpace(name);
    StringHelper::TrimSpace(projectFileName);
    StringHelper::TrimSpace(folderPath);
    const std::string p = kCreate;
    if (name.empty()) return ResultMsg(kCodeFailed, p + "项目名不能为空。");
    if (projectFileName.empty()) return ResultMsg(kCodeFailed, p + "项目文件名不能为空。");
    if (!pathrules::isSingleComponent(name)) return ResultMsg(kCodeFailed, p + "项目名无效：" + name);
    if (!pathrules::isSingleComponent(projectFileName))
        return ResultMsg(kCodeFailed, p + "项目文件名无效：" + projectFileName);

    projectFolderPath();
    if (folderPath.empty()) return ResultMsg(kCodeFailed, p + "项目文件夹路径不能为空。");

    ResultMsg r = DiskHelper::isDiskEnough(folderPath, 2097152.0);
    if (r.code != 0) return ResultMsg(r.code, "ProjectDAO::create()失败：磁盘空间不足2G. " + r.msg);

    const std::string path = folderPath + projectFileName;
    if (FileHelper::isFileExists(path)) return ResultMsg(kCodeFailed, p + "项目文件已存在。" + path);

    // Refused for the project-management file's lock before anything is made.
    OpenedRecordLock recordLock;
    r = recordLock.take();
    if (r.code != 0) return ResultMsg(kCodeFailed, "保存项目基本信息失败！ERROR: " + r.msg);

    int made = FolderHelper::createDirFolder(folderPath);
    if (made == -1) return ResultMsg(kCodeFailed, "project文件夹创建失败!");

    r = HarboraNew::createNewHBR(kProjectModel, projectFileName, folderPath, name);
    if (r.code != 0) {
        if (made == 0) pathrules::removeFolderIfEmpty(folderPath);
        return ResultMsg(r.code, "HarboraNew::createNewHBR() ERROR: " + r.msg);
    }

    createTime = StringHelper::currTimeStr(2);
    openTime = createTime;
    int* created[6] = {&createYear, &createMonth, &createDay, &createHour, &createMin, &createSec};
    int* edited[6] = {&editYear, &editMonth, &editDay, &editHour, &editMin, &editSec};
    int* opened[6] = {&openYear, &openMonth, &openDay, &openHour, &openMin, &openSec};
    splitDate(createTime, created);
    splitDate(createTime, edited);
    splitDate(createTime, opened);

    dP_RVersion = HarboraNew::getReleaseVersion();
    int version = 0;
    // Unknown: version 0 is recorded.
    if (MetaDataManager* mdm = HarboraNew::getCurrHBRConfigMDM())
        (void)mdm->getCurrMaxVersionNoFromDB(version, "PD");
    dB_MVersion = StringHelper::int2String(version);

    // Refused from here on, the call leaves the new file on disk and the
    // host on the work database it was on.
    workdb::Switch onto;
    r = onto.to(path);
    if (r.code != 0) return r;

    r = save(0);
    if (r.code != 0) return ResultMsg(kCodeFailed, "保存项目基本信息失败！ERROR: " + r.msg);

    ProjectOpenedDAO record;
    record.copyFromProject(this);
    r = record.save(0);
    if (r.code == 0) onto.keep();
    return r;
}

ResultMsg ProjectDAO::open() {
    StringHelper::TrimSpace(name);
    StringHelper::TrimSpace(projectFileName);
    StringHelper::TrimSpace(folderPath);
    const std::string p = kOpen;
    if (projectFileName.empty()) return ResultMsg(kCodeFailed, p + "项目文件名不能为空。");
    if (!pathrules::isSingleComponent(projectFileName))
        return ResultMsg(kCodeFailed, p + "项目文件名无效：" + projectFileName);
    projectFolderPath();
    if (folderPath.empty()) return ResultMsg(kCodeFailed, p + "项目文件夹路径不能为空。");

    const std::string path = folderPath + projectFileName;
    if (!FileHelper::isFileExists(path)) {
        // Forget the folder only when it is there and the file is not: a
        // folder that is missing altogether may be on a drive not mounted now.
        std::string missing = p + "项目文件不存在。" + path;
        if (FolderHelper::FolderExists(folderPath)) {
            ProjectOpenedDAO stale;
            stale.folderPath = folderPath;
            // The answer is the missing file; a failed forgetting (it drops
            // only itself) is said after it.
            const ResultMsg forgot = writeOnOwnAccount(sessionOf(stale.getIDM()), [&stale] {
                return stale.delself(1);
            });
            if (forgot.code != 0)
                missing += "; forgetting the folder's opened-project records failed: " +
                           (forgot.msg.empty() ? "code " + std::to_string(forgot.code) : forgot.msg);
        }
        return ResultMsg(kCodeFailed, missing);
    }
    const std::string pending = workdb::pendingWritesRefusal(path);
    if (!pending.empty()) return ResultMsg(kCodeFailed, p + pending);

    // A file of another model is refused before the switch, which would
    // upgrade it: a refusal leaves the file and the work database as they were.
    std::string model;
    const ResultMsg look = workdb::modelOf(path, model);
    if (look.code == 0 && model != kProjectModel)
        return ResultMsg(kCodeFailed, p + "文件不是项目文件（数据模型为" + model + "）。" + path);

    // A lock that outlasted the wait is answered as the switch answers it:
    // the switch would wait for it once more. A refusal after the switch
    // puts the previous work database back (Switch).
    const std::string switchFailed = "设置当前工作文件HarboraNew::setCurrentWorkDB()失败！ERROR: ";
    if (look.code == kCodeBusy) return ResultMsg(kCodeFailed, switchFailed + workdb::lockFailure(look).msg);
    OpenedRecordLock recordLock;
    ResultMsg r = recordLock.take();
    if (r.code != 0) {
        logger()->appendError("ProjectDAO::open()", r.msg);
        return r;
    }
    workdb::Switch onto;
    r = onto.to(path);
    if (r.code != 0) return ResultMsg(kCodeFailed, switchFailed + r.msg);
    if (!workdb::holdsModel(kProjectModel, model))
        return ResultMsg(kCodeFailed, p + "文件不是项目文件（数据模型为" + model + "）。" + path);

    OwnedList<ProjectDAO> rows;
    r = findAllRecords<ProjectDAO>(rows);
    // Only a find that succeeded tells that the file holds no project row.
    // Logged as save logs its failures: a plug-in that cannot be loaded
    // fails the find before the finder logs anything.
    if (r.code != 0) {
        ResultMsg fail(kCodeFailed, "保存项目文件名及路径信息至项目文件失败！ERROR: " + r.msg);
        logger()->appendError("ProjectDAO::open()", fail.msg);
        return fail;
    }
    for (ProjectDAO* row : rows) {
        row->folderPath = folderPath;
        row->projectFileName = projectFileName;
        ResultMsg s = row->save(0);
        if (s.code != 0) return ResultMsg(kCodeFailed, "保存项目文件名及路径信息至项目文件失败！ERROR: " + s.msg);
        *this = *row;
    }

    openTime = StringHelper::currTimeStr(2);
    int* opened[6] = {&openYear, &openMonth, &openDay, &openHour, &openMin, &openSec};
    splitDate(openTime, opened);

    r = save(0);
    if (r.code == 0) onto.keep();
    logger()->appendMsg("ProjectDAO::Open()打开了project文件：" + path);
    return r;
}

// ---------------------------------------------------------------- files

ResultMsg ProjectDAO::backupProjectFile() {
    if (!endsWithVrlp(projectFileName))
        return ResultMsg(kCodeFailed, "备份失败：项目文件名必须以.VRLP结尾：" + projectFileName);
    const std::string folder = projectFolderPath();
    const std::string stem = projectFileName.substr(0, projectFileName.size() - 5);
    const std::string source = folder + projectFileName;
    const std::string backup = folder + stem + "_" + StringHelper::currTimeStr(4) + kBackupSuffix;

    // A failed copy returns here, before the clean-up, so older backups are not given up without a
    // new one.
    int copied = FileHelper::copyDatabaseFile(source, backup);
    if (copied != 0) {
        ResultMsg fail(copied, "copyFile失败。from: " + source + "   To: " + backup);
        logger()->appendError("ProjectDAO::backupProjectFile()", fail.msg);
        return fail;
    }
    ResultMsg result;

    std::vector<std::string> names;
    FolderHelper::FilesInFolder(folder, names);
    std::vector<std::string> backups;
    for (const std::string& n : names)
        if (isBackupOf(n, stem)) backups.push_back(n);
    // The count includes the backup just made.
    if (backups.size() <= 5) return result;

    // The names share one stem and a stamp of fixed width, so alphabetical order is order of age,
    // oldest first.
    std::sort(backups.begin(), backups.end());
    // Stops before the last five: with 7 backups k takes 0 and 1. Adding 5 on the left avoids an
    // unsigned subtraction that could wrap. A file that cannot be deleted adds to the message, but
    // the code stays 0, as the backup itself succeeded.
    for (size_t k = 0; k + 5 < backups.size(); ++k) {
        const std::string path = folder + backups[k];
        std::cout << path << std::endl;
        if (FileHelper::delFile(path) != 0) {
            result.msg += "delFile失败:" + path;
            logger()->appendError("ProjectDAO::backupProjectFile()", result.msg);
        } else {
            logger()->appendMsg("ProjectDAO::backupProjectFile() 已清理文件： " + path);
        }
    }
    return result;
}

ResultMsg ProjectDAO::copyProjectFolder(std::string targetFolder, std::string targetFileName) {
    // Both folders get the same form, so that "/a" and "/a/" compare as equal below.
    FolderHelper::folderPathStrNormalize(targetFolder);
    FolderHelper::folderPathStrNormalize(folderPath);
    const std::string source = folderPath + projectFileName;
    const std::string target = targetFolder + targetFileName;

    // A path holding a NUL byte goes to the copy, which refuses it: the file
    // system would see only its prefix, here as there.
    const bool nul = FileHelper::hasNulByte(source) || FileHelper::hasNulByte(target);
    std::error_code ec;
    // The text comparison misses a folder reached by another route, such as a symbolic link;
    // equivalent() finds it. When it fails, for instance because the target folder does not exist,
    // it gives false and the copy goes on.
    bool sameFolder = !nul && (targetFolder == folderPath ||
                               std::filesystem::equivalent(folderPath, targetFolder, ec));
    if (sameFolder) {
        ResultMsg fail(kCodeFailed, "copyDir()源路径与目标路径不可以相同:" + folderPath + " [TO] " + targetFolder);
        logger()->appendError("ProjectDAO::copyProjectFolder()", fail.msg);
        return fail;
    }
    // Stands as the failure code when the copy is not attempted: the target name is not a single
    // component, or the target already exists.
    int copied = 1;
    if (nul || (pathrules::isSingleComponent(targetFileName) && !std::filesystem::exists(target, ec)))
        copied = FileHelper::copyDatabaseFile(source, target);
    if (copied != 0) {
        ResultMsg fail(copied, "copyFile文件()失败:" + source + " [TO] " + target);
        logger()->appendError("ProjectDAO::copyFile()", fail.msg);
        return fail;
    }
    logger()->appendMsg("ProjectDAO::copyFile() 已复制项目文件： " + source + " [TO] " + target);
    return ResultMsg();
}

namespace {

const char* const kTaskUnreadable = "ProjectDAO::getTaskList(): 任务文件无法读取： ";

}  // namespace

ResultMsg ProjectDAO::getTaskList(std::list<TaskDAO*>& tasks) {
    if (HarboraNew::getCurrService() == nullptr)
        return ResultMsg(kCodeFailed, "ProjectDAO::getTaskList(): 服务未初始化。");

    ResultMsg result;
    std::vector<std::string> folders;
    FolderHelper::SubFolderPathsR(folderPath, folders);
    for (std::string folder : folders) {
        FolderHelper::folderPathStrNormalize(folder);
        std::vector<std::string> names;
        FolderHelper::FilesInFolder(folder, names);
        for (const std::string& fileName : names) {
            if (!StringHelper::stringEndWith(fileName, ".vrlt")) continue;
            // Read apart: the task file is neither switched to nor upgraded.
            std::list<ITableData> rows;
            const ResultMsg read = workdb::readApart(folder + fileName, 1, [&rows](InstanceDataManager& idm) {
                rows.clear();  // of a reader that failed before
                return idm.getITableData(TaskDAO::schema().tableName, {}, rows, nullptr);
            });
            if (read.code != 0) {
                // Never left out silently: the first failure is the result,
                // and every file that could not be read is named.
                if (result.code == 0) result.code = read.code;
                if (!result.msg.empty()) result.msg += "\n";
                result.msg += std::string(kTaskUnreadable) + folder + fileName + " " + read.msg;
                continue;
            }
            if (rows.empty()) continue;

            TaskMapper mapper;
            TaskDAO* task = new TaskDAO();
            task->folderPath = folder;
            task->taskFileName = fileName;
            for (const ITableData& row : rows) {
                DAO* found = mapper.toObject(row);
                task->name = found->name;  // the last row's name remains
                delete found;
            }
            tasks.push_back(task);
        }
    }
    return result;
}
