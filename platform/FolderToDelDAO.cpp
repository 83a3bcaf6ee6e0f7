#include "FolderToDelDAO.h"

#include "FileHelper.h"

QEM_COLUMNS_CORE(FolderToDelDAO, FolderToDelMapper, "T_FolderToDel_1",
    col("CTimeStamp_1", &FolderToDelDAO::timeStamp),
    col("CPath_1", &FolderToDelDAO::path))

ResultMsg FolderToDelDAO::delself(int noCommit) {
    if (FolderHelper::FolderExists(path) && FolderHelper::DelDir(path) != 0)
        return ResultMsg(1, "FolderHelper::DelDir(" + path + ") ERROR.");
    return DAO::delself(noCommit);
}
