// The record of a project and the operations on project files.
//
// A project file (name ending ".VRLP", data model "M_ProjectData") holds one
// row of "T_Project_1" and all of the project's records. The project folder is
// `folderPath`, or the default project top folder followed by the project
// name when `folderPath` is blank; it is kept absolute and normalised.
#pragma once

#include "Export.h"
#include "Record.h"

#include <list>

class TaskDAO;

class QEM_API ProjectDAO : public subDBDAO {
public:
    std::string folderPath = " ";
    std::string projectFileName;
    int createYear = 0, createMonth = 0, createDay = 0, createHour = 0, createMin = 0, createSec = 0;
    int editYear = 0, editMonth = 0, editDay = 0, editHour = 0, editMin = 0, editSec = 0;
    int openYear = 0, openMonth = 0, openDay = 0, openHour = 0, openMin = 0, openSec = 0;
    int shipType_T = 0;
    std::string applicableRules_T;
    std::string ruleVersion_T;
    int sectionTipical = 0;
    int fixed = 1;
    std::string calculationCompany;
    std::string calculator;
    std::string modeler;
    std::string planApprovalNo;
    std::string dB_MVersion;   // newest "PD" model version known at creation
    std::string dP_RVersion;   // release banner of the library that created it
    int upgrade = 0;

    // Not stored in "T_Project_1" (the times live in the opened-project record).
    std::string openTime;
    std::string createTime;
    std::string updateTime;
    int fileState = 1;  // 1 folder and file there, 0 file missing, -1 folder missing

    QEM_RECORD_CORE(ProjectDAO)

    std::string projectFolderPath();
    std::string projectFilePath();

    ResultMsg create();
    ResultMsg open();
    // Keeps one project row, saves it and the opened-project record. Always commits.
    ResultMsg save(int noCommit) override;
    using DAO::delself;
    // Deletes the project row with a commit.
    ResultMsg delself();
    ResultMsg eraseOpenedRecord();
    ResultMsg updateFixedFlag(int value);
    ResultMsg getVersionInfo(std::string& dataModelVersion, std::string& releaseVersion);

    // A consistent, time-stamped copy of the project file beside it
    // (hull.VRLP -> hull_<UTC yyyymmddhhmmssmmm>.vrlpBackup); keeps the newest
    // five backups of this project and prints each removed path on stdout.
    ResultMsg backupProjectFile();
    // Copies the project file to another folder and name (never over an
    // existing file, never onto itself).
    ResultMsg copyProjectFolder(std::string targetFolder, std::string targetFileName);
    // One TaskDAO per task file (".vrlt") in the sub-folders of the project
    // folder. Task files are only read (a journal left by a crashed writer is
    // rolled back first, as SQLite does); the current work database is
    // unchanged. A task file that cannot be read is not left out silently:
    // the others are still listed, and the result is non-zero (the first such
    // file's code) with one line per unreadable file naming it.
    ResultMsg getTaskList(std::list<TaskDAO*>& tasks);

    // The project row of the current work database; surplus rows are deleted.
    static ResultMsg FindAll(ProjectDAO*& out);
    // One new ProjectDAO per opened-project record, with fileState set.
    static ResultMsg FindAllProjectOpened(std::list<ProjectDAO*>& out);
};

QEM_MAPPER(ProjectMapper, ProjectDAO, subDBMapper)
