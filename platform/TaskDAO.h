// The record of a task file: a database file of its own (data model "TD")
// holding one task row and the task's records.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API TaskDAO : public subDBDAO {
public:
    // Not stored: where the task file lies.
    std::string folderPath;
    std::string taskFileName;

    QEM_RECORD_CORE(TaskDAO)

    // Creates the task folder and file, makes the file the current work
    // database and stores the task row. The task name and the file name must
    // be single path components. Refusals change nothing on disk.
    ResultMsg create();
    // Opens an existing task file as the current work database and stores the
    // task name in its row. A file of another data model is refused and is no
    // longer the work database afterwards.
    ResultMsg open();
};

QEM_MAPPER(TaskMapper, TaskDAO, subDBMapper)
