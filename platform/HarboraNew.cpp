#include "HarboraNew.h"

#include "DatabaseSlots.h"
#include "FileHelper.h"
#include "HBRService.h"
#include "LogManager.h"
#include "StringHelper.h"

#include <memory>

HBRService* HarboraNew::_spCurrService = nullptr;
MetaDataManager* HarboraNew::_spCurrHBRConfigMDM = nullptr;
InstanceDataManager* HarboraNew::_spCurrHBRConfigIDM = nullptr;
InstanceDataManager* HarboraNew::_spCurrHBRProjectManageIDM = nullptr;
InstanceDataManager* HarboraNew::_spCurrWorkDBIDM = nullptr;
std::string HarboraNew::_sPlatformStatus = "Uninitialized";
std::string HarboraNew::_sDefaultProjectTopFolder;
std::string HarboraNew::_sXMLTemplatePath;
int HarboraNew::_sLiveFacades = 0;
bool HarboraNew::_sReopenConfigDB = false;
bool HarboraNew::_sReopenProjectManageDB = false;
bool HarboraNew::_sStartingUp = false;

namespace {

const char* const kReleaseVersion = "[ Version: HarboraNew_2022xxx (v20) ]";
const char* const kProjectManageFile = "./HBRProjectManage.hbr";
const char* const kProjectManageModel = "M_ProjectManage";
const char* const kProjectDataModel = "M_ProjectData";
const char* const kNoService = "ERROR：HBRService未初始化!";

const char* const kLocCtor = "HarboraNew::HarboraNew()";
const char* const kLocSetWorkDB = "HarboraNew::setCurrentWorkDB() ";
const char* const kLocCheck = "HarboraNew::CheckWorkDBVersionType() ";
const char* const kLocCreate = "HarboraNew::createNewHBR() ";
const char* const kLocReopen = "HarboraNew::reopenLockedDatabases() ";
const char* const kLockedAtStart = "启动时数据库被其他进程锁定，将在下次使用时重新打开： ";
const char* const kReopened = "启动时被锁定的数据库已重新打开： ";
const char* const kReopenFailed = "ERROR：启动时被锁定的数据库重新打开失败！ ";

LogManager* logger() { return HBRService::GetLogger(); }

// Step line: written after a service call with its code and text, 0 included.
void step(const ResultMsg& r, const std::string& location) {
    logger()->appendError(r.code, location, r.msg);
}

// The service hands its out-object together with success. Should a call ever
// answer success without it, the call counts as failed (code 1 naming the
// call); an object handed out together with a failure is deleted.
template <class T>
ResultMsg requireOut(ResultMsg r, T*& out, const std::string& call) {
    if (r.code != 0) {
        delete out;
        out = nullptr;
        return r;
    }
    if (out == nullptr) return ResultMsg(kCodeFailed, call + " 未返回对象！");
    return r;
}

ResultMsg newManager(HBRSession* session, InstanceDataManager*& out, int flag) {
    out = nullptr;
    return requireOut(session->createInstanceDataManager(out, flag), out,
                      "createInstanceDataManager()");
}

// Deletes the manager's session, then the manager; answers the session
// deletion. A refused deletion (from inside a row callback of the session)
// leaves both as they are.
ResultMsg closeManager(InstanceDataManager*& manager) {
    ResultMsg r;
    if (manager != nullptr) {
        r = manager->deletePSession();
        if (r.code != 0) return r;
        delete manager;
        manager = nullptr;
    }
    return r;
}

// closeManager for the operation `op` on the facade's member `member`: a
// refusal is logged and answered with its code.
ResultMsg closeLogged(InstanceDataManager*& manager, const std::string& op, const std::string& member) {
    ResultMsg closed = closeManager(manager);
    if (closed.code == 0) return closed;
    std::string text = member + "->deletePSession()" + closed.msg;
    logger()->appendError(op + ":" + member + "->deletePSession() ", text);
    return ResultMsg(closed.code, text);
}

std::string sessionPath(const dataManager* manager) {
    if (manager == nullptr || manager->getPSession() == nullptr) return "";
    return manager->getPSession()->getFilePath();
}

ResultMsg failure(const std::string& location, const std::string& text) {
    logger()->appendError(location, text);
    return ResultMsg(kCodeFailed, text);
}

// Opens a session on an existing file through the process's service root.
ResultMsg openSession(const std::string& path, HBRSession*& session) {
    session = nullptr;
    return requireOut(HarboraNew::getCurrService()->createSession(path, session), session,
                      "_spCurrService->createSession()");
}

// openSession with the step line and failure handling of the operation `op`:
// a failure is logged, becomes the platform status and is answered with code 1.
ResultMsg connectLogged(const std::string& op, const std::string& path, HBRSession*& session,
                        std::string& platformStatus) {
    ResultMsg r = openSession(path, session);
    step(r, op + "::_spCurrService->createSession() " + path);
    if (r.code == 0) return r;
    platformStatus = "建立连接失败！ERROR: " + r.msg;
    return failure(op + ":_spCurrService->createSession() ", platformStatus);
}

// Failure of a step that needs the config database when none is open.
ResultMsg noConfigDB(const std::string& location) {
    HBRService* service = HarboraNew::getCurrService();
    std::string configPath = service != nullptr ? service->getConfigDBPath() : "";
    return failure(location, "ERROR：configDb未打开! 路径为： " + configPath);
}

// The model a file is upgraded and checked as: project files by their suffix in
// any case, the project-management file by its exact name, else the file's own.
std::string modelNameFor(const std::string& path, const std::string& serviceName) {
    if (StringHelper::stringEndWith(StringHelper::strToUpper(path), ".VRLP")) return kProjectDataModel;
    if (StringHelper::stringEndWith(path, "HBRProjectManage.hbr")) return kProjectManageModel;
    return serviceName;
}

}  // namespace

// --- lifecycle ---------------------------------------------------------------

HarboraNew::HarboraNew(std::string configDBPath) {
    if (_sLiveFacades > 0) tearDown();
    ++_sLiveFacades;
    _spCurrService = new HBRService();
    (void)_spCurrService->initial();  // only reads the default path, replaced below
    _spCurrService->setConfigDBPath(configDBPath);
    logger()->appendMsg("当前初始化HBRConfig.hbr路径 = " + configDBPath);
    startUp();
    // A constructor answers nothing: a failure is on the log and the facade
    // starts without a work database.
    (void)setCurrentWorkDB(configDBPath, 1);
    _sPlatformStatus = "OK";
    _sStartingUp = false;
}

HarboraNew::HarboraNew() {
    if (_sLiveFacades > 0) tearDown();
    ++_sLiveFacades;
    startUp();
    (void)setCurrentWorkDB(_spCurrService->getConfigDBPath(), 1);  // as in the other constructor
    _sPlatformStatus = "OK";
    _sStartingUp = false;
}

HarboraNew::~HarboraNew() {
    if (_sLiveFacades > 0 && --_sLiveFacades == 0) tearDown();
}

void HarboraNew::startUp() {
    _sStartingUp = true;  // what start-up found locked waits for the first call after it
    // The record framework commits all sessions and opens what start-up found
    // locked through these; they answer with nothing open after a shutdown.
    qem::DatabaseSlots::setCommitAll(&HarboraNew::commitSessions);
    qem::DatabaseSlots::setBeforeUse([](qem::DatabaseSlots::Slot slot) {
        if (slot == qem::DatabaseSlots::kConfig) {
            (void)getCurrHBRConfigIDM();
        } else if (slot == qem::DatabaseSlots::kProjectManage) {
            (void)getCurrHBRProjectManageIDM();
        }
    });
    if (_spCurrService == nullptr) {
        _spCurrService = new HBRService();
        (void)_spCurrService->initial();  // sets the path from the environment; cannot fail
    }
    logger()->appendMsg(kReleaseVersion);
    _sReopenConfigDB = setCurrHBRConfigDB(_spCurrService->getConfigDBPath()).code == kCodeBusy;
    logger()->appendMsg("setCurrHBRConfigDB()");
    if (_sReopenConfigDB) logger()->appendMsg(std::string(kLockedAtStart) + _spCurrService->getConfigDBPath());
    // Without the config database the project-management file is not
    // upgraded (or created): that, too, waits for the config to open.
    const ResultMsg pm = openProjectManageDB();
    _sReopenProjectManageDB = pm.code == kCodeBusy || (pm.code != 0 && _sReopenConfigDB);
    if (_sReopenProjectManageDB) logger()->appendMsg(std::string(kLockedAtStart) + kProjectManageFile);
}

void HarboraNew::reopenLockedDatabases() {
    if (_spCurrService == nullptr || _sStartingUp) return;
    struct Retry {
        bool& pending;
        std::string path;
        ResultMsg (*open)();
    };
    const Retry retries[] = {
        {_sReopenConfigDB, _spCurrService->getConfigDBPath(),
         [] { return setCurrHBRConfigDB(_spCurrService->getConfigDBPath()); }},
        {_sReopenProjectManageDB, kProjectManageFile, [] { return openProjectManageDB(); }},
    };
    for (const Retry& retry : retries) {
        if (!retry.pending) continue;
        retry.pending = false;  // the open below goes through the getters too
        const ResultMsg r = retry.open();
        retry.pending = r.code == kCodeBusy;
        if (r.code == 0) {
            logger()->appendMsg(std::string(kReopened) + retry.path);
        } else {
            _sPlatformStatus = std::string(kReopenFailed) + retry.path + " " + r.msg;
            logger()->appendError(kLocReopen, _sPlatformStatus);
        }
    }
}

// Opens and upgrades "./HBRProjectManage.hbr", or creates it from the newest
// project-management model when it is missing. Answers the first failed step.
ResultMsg HarboraNew::openProjectManageDB() {
    if (_spCurrHBRProjectManageIDM == nullptr && FileHelper::isFileExists(kProjectManageFile)) {
        HBRSession* session = nullptr;
        ResultMsg r = openSession(kProjectManageFile, session);
        if (r.code != 0) return r;
        r = newManager(session, _spCurrHBRProjectManageIDM, 1);
        publishDatabases();
        step(r, "HarboraNew::HarboraNew()::pCurrProjectManageSession->createInstanceDataManager()");
        if (r.code != 0) {
            delete session;
            return r;
        }
    }
    if (_spCurrHBRProjectManageIDM != nullptr) {  // open (also from an earlier try): upgrade it
        ResultMsg r;
        if (_spCurrHBRConfigMDM == nullptr) return noConfigDB(kLocCtor);
        int version = 0;
        r = _spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB(
            version, _spCurrHBRProjectManageIDM->modelName);
        step(r, "HarboraNew::HarboraNew()::_spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB()");
        r = _spCurrHBRProjectManageIDM->upgradeVersion(version);
        step(r, "HarboraNew::HarboraNew()::_spCurrHBRProjectManageIDM->upgradeVersion()");
        if (r.code == kCodeBusy) {
            // Opened here, so in no row callback: the close is not refused.
            (void)closeManager(_spCurrHBRProjectManageIDM);  // opened and upgraded again later
            publishDatabases();
        }
        return r;
    }

    if (_spCurrHBRConfigMDM == nullptr) return noConfigDB(kLocCtor);
    InstanceDataManager* creator = nullptr;
    ResultMsg r = newManager(_spCurrHBRConfigMDM->getPSession(), creator, 0);
    if (r.code != 0) return r;
    std::unique_ptr<InstanceDataManager> creatorOwner(creator);  // not its session

    int version = 0;
    (void)_spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB(version, kProjectManageModel);  // 0 on failure
    if (version <= 0) {
        _sPlatformStatus = "ERROR：获取M_ProjectManage模型的最大版本号失败!";
        logger()->appendError(kLocCtor, _sPlatformStatus);
        return ResultMsg(kCodeFailed, _sPlatformStatus);
    }
    IEntityModel model;
    model.modelName = kProjectManageModel;
    model.version = version;
    model.modelCode = "PM";
    model.description = "新HBRProjectManage数据模型实例";
    model.filePath = kProjectManageFile;
    HBRSession* session = nullptr;
    r = requireOut(creator->createEntityModelInstance_Create(model, session, 1), session,
                   "pMyConfigInstanceDM->createEntityModelInstance_Create()");
    step(r, "HarboraNew::HarboraNew()::pMyConfigInstanceDM->createEntityModelInstance_Create()");
    // Another host starting at the same moment created it first: open theirs.
    if (r.code == kCodeExists && FileHelper::isFileExists(kProjectManageFile)) return openProjectManageDB();
    if (r.code != 0) return r;
    r = newManager(session, _spCurrHBRProjectManageIDM, 1);
    publishDatabases();
    step(r, "HarboraNew::HarboraNew()::pInstanceSession->createInstanceDataManager()");
    if (r.code != 0) delete session;
    return r;
}

void HarboraNew::tearDown() {
    // The teardown goes on whatever a close says: a close refused from inside
    // a row callback (where a teardown is not allowed) leaves that one open.
    (void)closeManager(_spCurrHBRConfigIDM);
    delete _spCurrHBRConfigMDM;  // its session belonged to the config data manager
    _spCurrHBRConfigMDM = nullptr;
    (void)closeManager(_spCurrHBRProjectManageIDM);
    (void)closeManager(_spCurrWorkDBIDM);
    publishDatabases();
    delete _spCurrService;
    _spCurrService = nullptr;
    _sReopenConfigDB = false;
    _sReopenProjectManageDB = false;
}

// --- databases -----------------------------------------------------------------

ResultMsg HarboraNew::setCurrHBRConfigDB(std::string path) {
    logger()->appendMsg("设置当前DBConfig文件路径 = " + path);
    if (!FileHelper::isFileExists(path)) {
        _sPlatformStatus = "ERROR：configDb文件不存在!";
        return failure(kLocCtor, _sPlatformStatus);
    }
    if (_spCurrService == nullptr) return failure("HarboraNew::setCurrHBRConfigDB()", kNoService);

    // The new session and its managers are made first; the old config database
    // is closed only once they all exist.
    HBRSession* session = nullptr;
    ResultMsg r = _spCurrService->createSession(path, session);
    if (r.code != 0) {
        delete session;
        _sPlatformStatus = "ERROR：_spCurrService->createSession（）失败!";
        logger()->appendError("HarboraNew::setCurrHBRConfigDB()", _sPlatformStatus);
        return ResultMsg(r.code, _sPlatformStatus + r.msg);
    }
    if (session == nullptr) {
        _sPlatformStatus = "ERROR：configDb文件建立连接失败! " + _spCurrService->getConfigDBPath();
        return failure(kLocCtor, _sPlatformStatus);
    }
    std::unique_ptr<HBRSession> sessionOwner(session);

    MetaDataManager* meta = nullptr;
    r = requireOut(session->createMetaDataManager(meta), meta, "createMetaDataManager()");
    step(r, "HarboraNew::HarboraNew()::pCurrConfigDbSession->createMetaDataManager()");
    if (r.code != 0) return r;
    std::unique_ptr<MetaDataManager> metaOwner(meta);

    InstanceDataManager* instance = nullptr;
    r = newManager(session, instance, 1);
    step(r, "HarboraNew::HarboraNew()::pCurrConfigDbSession->createInstanceDataManager()");
    if (r.code != 0) return r;

    ResultMsg closed = closeLogged(_spCurrHBRConfigIDM, "HarboraNew::setCurrHBRConfigDB()", "_spCurrHBRConfigIDM");
    publishDatabases();
    if (closed.code != 0) {
        delete instance;  // the new session and meta manager go with their owners
        return closed;
    }
    delete _spCurrHBRConfigMDM;
    _spCurrHBRConfigIDM = instance;
    publishDatabases();
    _spCurrHBRConfigMDM = metaOwner.release();
    sessionOwner.release();  // now owned by the config data manager
    // Sessions opened from now on upgrade against the config database in use.
    _spCurrService->setConfigDBPath(path);
    return r;
}

std::string HarboraNew::getCurrentHBRConfigDB() { return sessionPath(_spCurrHBRConfigMDM); }

ResultMsg HarboraNew::setCurrentWorkDB(std::string path, int autoUpgrade) {
    logger()->appendMsg("设置当前工作文件路径 = " + path);
    StringHelper::TrimSpace(path);
    if (path.empty()) {
        ResultMsg closed = closeLogged(_spCurrWorkDBIDM, "HarboraNew::setCurrentWorkDB()", "_spCurrWorkDBIDM");
        publishDatabases();
        if (closed.code != 0) return closed;
        return ResultMsg(0, "currWorkDBIDM 已经释放置空。");
    }
    if (!FileHelper::isFileExists(path)) return failure(kLocSetWorkDB, "指定数据文件不存在！路径为： " + path);
    if (_spCurrService == nullptr) return failure(kLocSetWorkDB, kNoService);

    // Close first: after a failed switch no work database is open, so a caller
    // that does not check the result cannot write into the previous one.
    ResultMsg closed = closeLogged(_spCurrWorkDBIDM, "HarboraNew::setCurrentWorkDB()", "_spCurrWorkDBIDM");
    publishDatabases();
    if (closed.code != 0) return closed;

    HBRSession* session = nullptr;
    ResultMsg r = connectLogged("HarboraNew::setCurrentWorkDB()", path, session, _sPlatformStatus);
    if (r.code != 0) return r;
    r = newManager(session, _spCurrWorkDBIDM, 1);
    publishDatabases();
    step(r, "HarboraNew::setCurrentWorkDB()::pCurrWorkDBSession->createInstanceDataManagern() " + path);
    if (r.code != 0) {
        delete session;
        return r;
    }
    if (autoUpgrade != 1) return r;

    _spCurrWorkDBIDM->modelName = modelNameFor(path, _spCurrWorkDBIDM->modelName);
    if (getCurrHBRConfigMDM() == nullptr) return noConfigDB(kLocSetWorkDB);
    int version = 0;
    r = _spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB(version, _spCurrWorkDBIDM->modelName);
    step(r, "HarboraNew::setCurrentWorkDB()::spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB() " +
                _spCurrWorkDBIDM->modelName);
    r = _spCurrWorkDBIDM->upgradeVersion(version);
    if (r.code != 0) return failure(kLocSetWorkDB, "项目文件自动版本升级失败！ERROR: " + r.msg);
    return ResultMsg(0, r.msg);
}

InstanceDataManager* HarboraNew::takeWorkDB() {
    InstanceDataManager* kept = _spCurrWorkDBIDM;
    _spCurrWorkDBIDM = nullptr;
    publishDatabases();
    return kept;
}

ResultMsg HarboraNew::putBackWorkDB(InstanceDataManager* kept) {
    ResultMsg closed = closeLogged(_spCurrWorkDBIDM, "HarboraNew::setCurrentWorkDB()", "_spCurrWorkDBIDM");
    if (closed.code == 0) {
        _spCurrWorkDBIDM = kept;
    } else {
        (void)closeManager(kept);  // the current one stays; nothing may be left unowned
    }
    publishDatabases();
    return closed;
}

ResultMsg HarboraNew::closeTakenWorkDB(InstanceDataManager*& kept) {
    return closeLogged(kept, "HarboraNew::setCurrentWorkDB()", "_spCurrWorkDBIDM");
}

void HarboraNew::publishDatabases() {
    qem::DatabaseSlots::set(qem::DatabaseSlots::kConfig, _spCurrHBRConfigIDM);
    qem::DatabaseSlots::set(qem::DatabaseSlots::kProjectManage, _spCurrHBRProjectManageIDM);
    qem::DatabaseSlots::set(qem::DatabaseSlots::kWork, _spCurrWorkDBIDM);
}

std::string HarboraNew::getCurrentWorkDB() { return sessionPath(_spCurrWorkDBIDM); }

MetaDataManager* HarboraNew::getCurrHBRConfigMDM() {
    if (_sReopenConfigDB) reopenLockedDatabases();
    return _spCurrHBRConfigMDM;
}
InstanceDataManager* HarboraNew::getCurrHBRConfigIDM() {
    if (_sReopenConfigDB) reopenLockedDatabases();
    return _spCurrHBRConfigIDM;
}
InstanceDataManager* HarboraNew::getCurrentWorkDBIDM() { return _spCurrWorkDBIDM; }
InstanceDataManager* HarboraNew::getCurrHBRProjectManageIDM() {
    if (_sReopenProjectManageDB) reopenLockedDatabases();
    return _spCurrHBRProjectManageIDM;
}

// --- checks, creation, commit ----------------------------------------------------

ResultMsg HarboraNew::CheckWorkDBVersionType(std::string path, int& versionType) {
    logger()->appendMsg("检查WorkDB文件版本类型，路径 = " + path);
    StringHelper::TrimSpace(path);
    if (!FileHelper::isFileExists(path)) return failure(kLocCheck, "待检查WorkDB文件不存在！路径为： " + path);
    if (getCurrHBRConfigMDM() == nullptr) return noConfigDB(kLocCheck);

    HBRSession* session = nullptr;
    ResultMsg r = connectLogged("HarboraNew::CheckWorkDBVersionType()", path, session, _sPlatformStatus);
    if (r.code != 0) return r;
    std::unique_ptr<HBRSession> sessionOwner(session);
    InstanceDataManager* manager = nullptr;
    r = newManager(session, manager, 1);
    step(r, "HarboraNew::CheckWorkDBVersionType()::pWorkDBSession->createInstanceDataManagern() " + path);
    if (r.code != 0) return r;
    std::unique_ptr<InstanceDataManager> managerOwner(manager);  // deleted before the session

    const std::string modelName = modelNameFor(path, manager->modelName);
    // A file checked as a model it does not hold (a task file named like a
    // project file) has no version of that model to compare.
    if (modelName != manager->modelName && modelName != manager->modelCode)
        return failure(kLocCheck, "ERROR：待检查WorkDB文件的数据模型为" + manager->modelName + "，不是" + modelName + "!");
    manager->modelName = modelName;
    int newest = 0;
    r = _spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB(newest, modelName);
    step(r, "HarboraNew::CheckWorkDBVersionType()::spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB() " +
                modelName);
    if (r.code != 0) return r;
    if (newest <= 0) return failure(kLocCheck, "ERROR：获取" + modelName + "模型的最大版本号失败!");

    if (!manager->metaDataCacheExists) {
        r = manager->initialMetaDataCache();
        if (r.code != 0) {
            step(r, "HarboraNew::CheckWorkDBVersionType()::_pWorkDBIDM->initialMetaDataCache() " + modelName);
            return r;
        }
    }

    const int fileVersion = manager->modelVersion;
    if (newest < fileVersion) {
        versionType = 1;
        return ResultMsg(0, "workDB文件的版本高于当前组件数据结构版本");
    }
    if (newest == fileVersion) {
        versionType = 2;
        return ResultMsg(0, "workDB文件的版本等于当前组件数据结构版本");
    }
    versionType = 3;
    return ResultMsg(0, "workDB文件的版本低于当前组件数据结构版本");
}

ResultMsg HarboraNew::createNewHBR(std::string modelName, std::string fileName, std::string folder,
                                   std::string description) {
    FolderHelper::folderPathStrNormalize(folder);
    const std::string filePath = folder + fileName;
    if (FileHelper::isFileExists(filePath)) return failure(kLocCreate, "该.hbr文件已经存在，不能重新创建。");
    if (getCurrHBRConfigMDM() == nullptr) return noConfigDB(kLocCreate);

    InstanceDataManager* creator = nullptr;
    ResultMsg r = newManager(_spCurrHBRConfigMDM->getPSession(), creator, 0);
    step(r, "HarboraNew::createNewHBR()::_spCurrHBRConfigMDM->getPSession()->createInstanceDataManager() ");
    if (r.code != 0) return r;
    std::unique_ptr<InstanceDataManager> creatorOwner(creator);  // not its session

    int version = 0;
    (void)_spCurrHBRConfigMDM->getCurrMaxVersionNoFromDB(version, modelName);  // 0 on failure
    if (version <= 0) {
        _sPlatformStatus = "ERROR：获取PM模型的最大版本号失败!";
        return failure(kLocCreate, _sPlatformStatus);
    }
    IEntityModel model;
    model.modelName = modelName;
    model.version = version;
    model.modelCode = StringHelper::int2String(0);
    model.description = description;
    model.filePath = filePath;
    HBRSession* created = nullptr;
    r = requireOut(creator->createEntityModelInstance_Create(model, created, 1), created,
                   "pMyConfigInstanceDM->createEntityModelInstance_Create()");
    step(r, "HarboraNew::createNewHBR()::pMyConfigInstanceDM->createEntityModelInstance_Create() ");
    delete created;  // callers open the new file through setCurrentWorkDB
    return r;
}

ResultMsg HarboraNew::updateCommit() {
    std::string failed;
    return commitSessions(failed);
}

ResultMsg HarboraNew::commitSessions(std::string& failed) {
    failed.clear();
    ResultMsg result;
    InstanceDataManager* const managers[] = {_spCurrWorkDBIDM, _spCurrHBRProjectManageIDM,
                                             _spCurrHBRConfigIDM};
    for (InstanceDataManager* manager : managers) {
        if (manager == nullptr || manager->getPSession() == nullptr) continue;
        ResultMsg r = manager->getPSession()->commit();
        result.code += r.code;
        if (r.code != 0) failed += (failed.empty() ? "" : "; ") + r.msg;
        if (manager == _spCurrWorkDBIDM) result.msg = r.msg;
    }
    step(result, "HarboraNew::updateCommit() ");
    return result;
}

// --- settings and status -----------------------------------------------------------

ResultMsg HarboraNew::setDefaultProjectTopFolder(std::string folder) {
    if (!FolderHelper::FolderExists(folder))
        return failure("HarboraNew::setDefaultProjectTopFolder() ", "设置默认项目总目录失败！目录不存在！");
    FolderHelper::folderPathStrNormalize(folder);
    _sDefaultProjectTopFolder = folder;
    return ResultMsg(0, "");
}

std::string HarboraNew::getDefaultProjectTopFolder() { return _sDefaultProjectTopFolder; }

ResultMsg HarboraNew::setXMLTemplatePath(std::string path) {
    logger()->appendMsg("设置XMLTemplatePath = " + path);
    if (!FileHelper::isFileExists(path)) {
        _sPlatformStatus = "ERROR：XML输入输出格式模板文件不存在!";
        return failure("HarboraNew::setXMLTemplatePath()", _sPlatformStatus);
    }
    _sXMLTemplatePath = path;
    return ResultMsg(0, "");
}

std::string HarboraNew::getXMLTemplatePath() { return _sXMLTemplatePath; }

std::string HarboraNew::getReleaseVersion() { return kReleaseVersion; }
std::string HarboraNew::getCurrPlatformStatus() { return _sPlatformStatus; }
HBRService* HarboraNew::getCurrService() { return _spCurrService; }
LogManager* HarboraNew::LOGGER() { return HBRService::GetLogger(); }
