// The platform facade: entry point of the library and owner of every open
// database (config, project management, current work database).
//
// All state is static and process-wide; a HarboraNew object holds nothing. The
// host constructs one facade (with the config database path, or without one to
// use the path the service holds after its initialisation); the last facade
// destroyed closes every session and the service; destroying it from inside
// a row callback of one of those sessions is not allowed (what a row callback
// may do: "Row callbacks" in HBRService.h). Nothing here throws. The facade
// and every record are used from the thread that constructed the facade
// ("Threads" in HBRService.h).
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <string>

class HBRService;
class HBRSession;
class InstanceDataManager;
class LogManager;
class MetaDataManager;
namespace workdb {
class Switch;
}

class QEM_API HarboraNew {
public:
    explicit HarboraNew(std::string configDBPath);
    HarboraNew();
    ~HarboraNew();
    // Copies would upset the count of live facades that guards the teardown.
    HarboraNew(const HarboraNew&) = delete;
    HarboraNew& operator=(const HarboraNew&) = delete;

    // Makes a file the current work database (`autoUpgrade` 1 upgrades it to the
    // newest version of its model), or closes it for a path of blanks only.
    // From inside a row callback of the current work database's session
    // (forEachITableData, forEachRowView) both are refused with the service's
    // kCodeBusy, and the current work database stays open.
    static ResultMsg setCurrentWorkDB(std::string path, int autoUpgrade);
    // File path of the current work database, "" when none is open.
    static std::string getCurrentWorkDB();
    // Opens a file as the config database; a failed switch keeps the old one
    // (as does one from inside a row callback of the config session: kCodeBusy).
    static ResultMsg setCurrHBRConfigDB(std::string path);
    // File path of the config database, "" when none is open.
    static std::string getCurrentHBRConfigDB();

    // When start-up found the config or project-management database locked by
    // another process (after the service's wait), the first of these getters
    // (and of the operations that need those databases) called afterwards
    // opens it again; a failure there becomes the platform status.
    static MetaDataManager* getCurrHBRConfigMDM();
    static InstanceDataManager* getCurrHBRConfigIDM();
    static InstanceDataManager* getCurrentWorkDBIDM();
    static InstanceDataManager* getCurrHBRProjectManageIDM();

    // Compares a file's model version F with the newest known N without opening
    // it as the work database: `versionType` 1 (N < F), 2 (N == F), 3 (N > F).
    // A file of another model than the one it is checked as (its name decides,
    // as for setCurrentWorkDB) is refused with code 1.
    static ResultMsg CheckWorkDBVersionType(std::string path, int& versionType);
    // Creates folder + fileName (the folder is normalised, no separator added)
    // from the newest version of the model; the new file is left closed.
    static ResultMsg createNewHBR(std::string modelName, std::string fileName,
                                  std::string folder, std::string description);
    // Commits the work, project-management and config sessions. Code: the sum
    // of the three codes; text: the work commit's text (its new ids, or its
    // failure). A session whose commit failed has rolled its pending writes
    // back (none of them is stored); the others are committed. Each commit's
    // code is on the step line logged here.
    static ResultMsg updateCommit();

    static ResultMsg setDefaultProjectTopFolder(std::string folder);
    static std::string getDefaultProjectTopFolder();
    static ResultMsg setXMLTemplatePath(std::string path);
    static std::string getXMLTemplatePath();

    static std::string getReleaseVersion();
    static std::string getCurrPlatformStatus();
    static HBRService* getCurrService();
    static LogManager* LOGGER();

private:
    // The project and task operations' switch, which puts the previous work
    // database back when the operation is refused (platform/WorkDBSwitch.h).
    friend class workdb::Switch;
    // The current work database's manager, taken out of the facade with its
    // session still open (pending writes and all); no work database is
    // current afterwards. Null when none was.
    static InstanceDataManager* takeWorkDB();
    // Closes the current work database and makes `kept` (taken out before,
    // or null for none) current again.
    static ResultMsg putBackWorkDB(InstanceDataManager* kept);
    // Closes a manager taken out of the facade, as a switch closes the
    // previous work database (a refusal is logged and answered).
    static ResultMsg closeTakenWorkDB(InstanceDataManager*& kept);

    // updateCommit, and the texts of the commits that failed (joined by
    // "; "): the commit-all hook of the record framework.
    static ResultMsg commitSessions(std::string& failed);

    static void startUp();
    static ResultMsg openProjectManageDB();
    // A config or project-management database that start-up found locked
    // by another process is opened by the next call that needs it.
    static void reopenLockedDatabases();
    static void tearDown();
    // Hands the three database managers to the record framework
    // (qem::DatabaseSlots); called wherever one of them changes.
    static void publishDatabases();

    static HBRService* _spCurrService;
    static MetaDataManager* _spCurrHBRConfigMDM;
    static InstanceDataManager* _spCurrHBRConfigIDM;
    static InstanceDataManager* _spCurrHBRProjectManageIDM;
    static InstanceDataManager* _spCurrWorkDBIDM;
    static std::string _sPlatformStatus;
    static std::string _sDefaultProjectTopFolder;
    static std::string _sXMLTemplatePath;
    static int _sLiveFacades;
    static bool _sReopenConfigDB;
    static bool _sReopenProjectManageDB;
    static bool _sStartingUp;
};
