// Opens a database file through the service library and reports what it is.
//   hbr_service_smoke            reports the config database path in use
//   hbr_service_smoke FILE       opens FILE and prints its identity
#include "FileHelper.h"
#include "HBRService.h"

#include <cstdio>
#include <string>

static int report(HBRService& service, const std::string& path) {
    HBRSession* session = nullptr;
    ResultMsg r = service.createSession(path, session, true);
    if (r.code != 0) {
        std::printf("cannot open %s: code %d: %s\n", path.c_str(), r.code, r.msg.c_str());
        return 2;
    }
    InstanceDataManager* idm = nullptr;
    r = session->createInstanceDataManager(idm, 1);
    if (r.code != 0) {
        std::printf("opened %s, but no data manager: code %d: %s\n", path.c_str(), r.code, r.msg.c_str());
        delete session;
        return 2;
    }
    std::printf("opened %s: model \"%s\" (code \"%s\") version %d\n", path.c_str(), idm->modelName.c_str(),
                idm->modelCode.c_str(), idm->modelVersion);
    const ResultMsg closed = idm->deletePSession();
    delete idm;
    return closed.code == 0 ? 0 : 1;
}

int main(int argc, char** argv) {
    HBRService service;
    ResultMsg init = service.initial();
    if (argc > 1) return report(service, argv[1]);
    std::printf("config database path: %s\n", init.msg.c_str());
    if (!FileHelper::isFileExists(service.getConfigDBPath())) {
        std::printf("no config database there yet: nothing to open\n");
        return 0;
    }
    return report(service, service.getConfigDBPath());
}
