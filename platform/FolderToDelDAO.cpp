#include "FolderToDelDAO.h"

#include "FileHelper.h"

QEM_COLUMNS_CORE(FolderToDelDAO, FolderToDelMapper, "T_FolderToDel_1",
    col("CTimeStamp_1", &FolderToDelDAO::timeStamp),
    col("CPath_1", &FolderToDelDAO::path))

ResultMsg FolderToDelDAO::delself(int noCommit) {
    // The path is a text read from the file: one holding a NUL byte goes to
    // the guarded deletion as well, which refuses it, and the record stays.
    if ((FolderHelper::FolderExists(path) || FileHelper::hasNulByte(path)) && FolderHelper::DelDir(path) != 0)
        return ResultMsg(kCodeFailed, "FolderHelper::DelDir(" + path + ") ERROR.");
    return DAO::delself(noCommit);
}
