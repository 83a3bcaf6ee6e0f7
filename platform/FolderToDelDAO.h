// A folder waiting for deletion, kept in the project-management database.
#pragma once

#include "Export.h"
#include "Record.h"

class QEM_API FolderToDelDAO : public totalDAO {
public:
    std::string timeStamp = " ";
    std::string path = " ";

    QEM_RECORD_CORE(FolderToDelDAO)

    // Deletes the folder from disk, then the record. The deletion is guarded
    // ("", "/", relative paths and ".." are refused); a folder that cannot be
    // removed keeps its record.
    ResultMsg delself(int noCommit) override;
};

QEM_MAPPER(FolderToDelMapper, FolderToDelDAO, totalMapper)
