// One record per project folder that has been created or opened, kept in the
// project-management database.
#pragma once

#include "Export.h"
#include "Record.h"

class ProjectDAO;

class QEM_API ProjectOpenedDAO : public totalDAO {
public:
    std::string folderPath = " ";
    std::string projectFileName;
    std::string openTime;
    std::string createTime;
    std::string updateTime;
    int createYear = 0, createMonth = 0, createDay = 0, createHour = 0, createMin = 0, createSec = 0;
    int editYear = 0, editMonth = 0, editDay = 0, editHour = 0, editMin = 0, editSec = 0;
    int openYear = 0, openMonth = 0, openDay = 0, openHour = 0, openMin = 0, openSec = 0;
    int fixed = 1;

    QEM_RECORD_CORE(ProjectOpenedDAO)

    // Appends the records whose folder path equals `folderPath` (normalised,
    // compared exactly). 0, or the finder's failure code.
    static int FindByPath(std::string folderPath, std::list<ProjectOpenedDAO*>& out);
    static int FindAll(std::list<ProjectOpenedDAO*>& out);

    // Keeps one record per folder path: takes the id of the stored record with
    // the same path, deletes the others in the same commit, and saves. Always
    // commits, whatever `noCommit` says.
    ResultMsg save(int noCommit) override;
    // By id; without an id, every record of this folder path (sum of codes).
    ResultMsg delself(int noCommit) override;

    // Copies name, paths, times, the eighteen date integers and `fixed`; never ids.
    void copyFromProject(const ProjectDAO* project);
    // Fills `project` (a new ProjectDAO when null) from this record.
    void toProject(ProjectDAO*& project) const;
};

QEM_MAPPER(ProjectOpenedMapper, ProjectOpenedDAO, totalMapper)
