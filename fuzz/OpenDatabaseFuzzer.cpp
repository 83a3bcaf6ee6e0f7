// Fuzz target: arbitrary bytes opened as a database file.
//
// The input is the file. It is opened under two names (".hbr": the file's own
// model decides; ".VRLP": opened as a project file) through the service
// (createSession, a data manager, reads) and the facade
// (CheckWorkDBVersionType, setCurrentWorkDB with its upgrade, then a read and
// a write of a record in it).
//
// What must hold: nothing crashes; a refusal carries a code of the service
// (neither 0 nor 1) or the facade's 1, always with a message, and no session;
// a file the service refuses keeps its bytes; afterwards a good file still
// opens as the work database.
#include "FuzzSupport.h"

#include "ConfigModelBuilder.h"
#include "D2_SectionDAO.h"
#include "HBRService.h"
#include "HarboraNew.h"
#include "OwnedList.h"
#include "LogManager.h"

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <string>

namespace {

std::string folder, goodFile;
HarboraNew* facade = nullptr;  // lives as long as the process, like a host's

// A small model of our own, at versions 1 and 2, so that small seed files can
// be opened and upgraded.
MetaModelVersion fuzzModel(int version) {
    MetaModelVersion m;
    m.modelName = "M_Fuzz";
    m.modelCode = "FZ";
    m.version = version;
    MetaTable t{"T_Fuzz_1", {{"CName_1", kColText, false}, {"CValue_1", kColReal, false}}};
    if (version >= 2) t.columns.push_back({"CCount_2", kColInteger, true});
    m.tables.push_back(t);
    if (version >= 2) m.tables.push_back({"T_FuzzMore_2", {{"CNote_2", kColText, false}}});
    return m;
}

void buildConfig(const std::string& path) {
    ResultMsg r = ConfigModelBuilder::write(path);
    fuzz::require(r.code == 0, "config: " + r.msg);
    HBRService service;
    HBRSession* session = nullptr;
    r = service.createSession(path, session);
    fuzz::require(r.code == 0, "config session: " + r.msg);
    std::unique_ptr<HBRSession> owner(session);
    MetaDataManager* meta = nullptr;
    r = session->createMetaDataManager(meta);
    fuzz::require(r.code == 0, "config meta manager: " + r.msg);
    std::unique_ptr<MetaDataManager> metaOwner(meta);
    for (int v = 1; v <= 2; ++v) {
        r = meta->addModelVersion(fuzzModel(v));
        fuzz::require(r.code == 0, "fuzz model: " + r.msg);
    }
    r = session->commit();
    fuzz::require(r.code == 0, "config commit: " + r.msg);
}

void requireRefusal(const ResultMsg& r, const std::string& what) {
    fuzz::require(!r.msg.empty(), what + " refused without a message");
}

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink((path + "-journal").c_str());
}

// True when the service refuses to open the file.
bool throughService(const std::string& path) {
    HBRSession* session = nullptr;
    ResultMsg r = HarboraNew::getCurrService()->createSession(path, session);
    std::unique_ptr<HBRSession> owner(session);
    if (r.code != 0) {
        fuzz::require(session == nullptr, "a refused session was handed out");
        fuzz::require(r.code > 1, "the service refused with code " + std::to_string(r.code));
        requireRefusal(r, "createSession");
        return true;
    }
    fuzz::require(session != nullptr, "createSession succeeded without a session");
    InstanceDataManager* idm = nullptr;
    r = session->createInstanceDataManager(idm, 1);
    std::unique_ptr<InstanceDataManager> idmOwner(idm);
    if (r.code != 0) {
        requireRefusal(r, "createInstanceDataManager");
        return false;
    }
    for (const char* table : {"T_Fuzz_1", "T_D2_Section_14", "T_Project_1"}) {
        std::list<ITableData> rows;
        IOrderClause order;
        order.column = "id";
        ResultMsg read = idm->getITableData(table, {}, rows, &order);
        if (read.code != 0) requireRefusal(read, "getITableData");
    }
    return false;
}

void throughFacade(const std::string& path) {
    int versionType = -1;
    ResultMsg checked = HarboraNew::CheckWorkDBVersionType(path, versionType);
    if (checked.code != 0) requireRefusal(checked, "CheckWorkDBVersionType");
    else fuzz::require(versionType >= 1 && versionType <= 3, "a version check without a type");

    ResultMsg opened = HarboraNew::setCurrentWorkDB(path, 1);
    if (opened.code != 0) requireRefusal(opened, "setCurrentWorkDB");
    if (HarboraNew::getCurrentWorkDB() == path) {
        OwnedList<D2_SectionDAO> sections;
        ResultMsg found = D2_SectionDAO::FindAll(sections);
        if (found.code != 0) requireRefusal(found, "FindAll");
        D2_SectionDAO section;
        section.name = "written by the fuzzer";
        ResultMsg saved = section.save(0);
        if (saved.code != 0) requireRefusal(saved, "save");
    }
    ResultMsg good = HarboraNew::setCurrentWorkDB(goodFile, 1);
    fuzz::require(good.code == 0, "the good file no longer opens: " + good.msg);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = fuzz::enterScratchFolder("qem-fuzz-open");
    const std::string config = folder + "HBRConfig.hbr";
    buildConfig(config);
    HBRService::GetLogger()->setLogFile("/dev/null");
    facade = new HarboraNew(config);
    ResultMsg r = HarboraNew::createNewHBR("M_Fuzz", "good.hbr", folder, "the good file");
    fuzz::require(r.code == 0, "good file: " + r.msg);
    goodFile = folder + "good.hbr";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"input.hbr", "input.VRLP"}) {
        const std::string path = folder + name;
        removeFile(path);
        {
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        }
        const bool refused = throughService(path);
        throughFacade(path);
        // A file the service does not take for its own is never written.
        if (refused) fuzz::require(bytesOf(path) == std::string(reinterpret_cast<const char*>(data), size),
                                   "a refused file was changed");
        removeFile(path);
    }
    return 0;
}
