// File, folder and disk helpers.
//
// A path holding a NUL byte is refused by every call below (false, -1 or
// kCodeRefused, as the call answers): the file system would see only the part
// before the NUL, which names another file.
//
// Temporary files. Copies (backups among them) and new database files
// (HBRService::createConfigDatabase, createEntityModelInstance_Create) are
// written under a temporary name in the folder of their final name, synced,
// and only then published under the final name, never replacing a file there
// (a hard link; where the file system has none, a rename with
// RENAME_NOREPLACE; where it has neither, the operation fails and publishes
// nothing). The temporary name is
//     <final name>.tmp-<space>-<pid>-<unique>    (SQLite adds "-journal")
// <space>: 8 lower-case hex digits naming the process id space of the creator
// (its machine's boot and its pid namespace); <pid>: the creator's process id
// in decimal; <unique>: 6 ASCII letters or digits. A copy or a creation first
// removes from its target folder the files of this form (and their
// "-journal") that a process of the same space left and that no running
// process has: those of a process that was killed. A file of a running
// process (another host writing into the same folder), of another space (
// another machine, another pid namespace) and every file of another form stay.
#pragma once

#include "Export.h"
#include "HBRTypes.h"

#include <string>
#include <vector>

class HBR_API FileHelper {
public:
    // The answers of the int calls below are 0 on success, otherwise a service
    // code (HBRService.h): kCodeNotFound (no source), kCodeExists (target
    // there already), kCodeIO, and for database copies the code of SQLite's
    // failure as the service maps it (see HBRCode). Copies are written to a temporary name beside `to` and
    // published without replacing anything; a failed copy leaves nothing.
    static bool isFileExists(std::string path);  // a regular file
    // The one check of the paths every helper refuses: a NUL byte inside.
    static bool hasNulByte(const std::string& path);
    // Copies take the permission bits of `from` (less the umask, as cp does).
    // Plain byte copy to `to` (refuses an existing target). The source is
    // read through SQLite's file layer, so a database file that a session of
    // this process has open keeps that session's locks (closing a descriptor
    // of the file would drop them).
    static int copyFile(std::string from, std::string to);
    // Consistent copy of a database file of this service through the backup
    // API; refuses an existing target. Only committed data is copied, even
    // while a session on `from` has pending writes. Refused with kCodeNotOurs:
    // a source that is no database of this service (an empty file, which
    // SQLite takes for an empty database, among them: no "HBR_Identity") and
    // one shorter than its header promises (a file cut short); both are
    // checked under the read lock that the copy then holds. A crashed
    // writer's journal beside the source is rolled back first, as opening the
    // file does (a read-write connection), so the copy holds the committed
    // rows only. A failure of the copy itself is logged with its reason under
    // "FileHelper::copyDatabaseFile()".
    static int copyDatabaseFile(std::string from, std::string to);
    // Removes a file (or a symlink); a folder is refused.
    static int delFile(std::string path);
};

class HBR_API FolderHelper {
public:
    static bool FolderExists(std::string path);
    // 0 created by this call, 1 was there already (or another process made
    // it first), -1 failed. Creates missing parents.
    static int createDirFolder(std::string path);
    // Recursive deletion. Refuses "", "/", relative paths and paths holding a
    // ".." component (returns -1); never follows symlinks (a symlink given is
    // removed itself). 0 on success and for a path that is not there; -1 for a
    // regular file or a failure.
    static int DelDir(std::string path);
    // Collapses repeated "/" and ends the path with one "/"; "" stays "".
    static void folderPathStrNormalize(std::string& path);
    // Bare names of the regular files in a folder, sorted by name (byte
    // order). `names` is cleared first; 0, or -1 when the folder cannot be read.
    static int FilesInFolder(std::string path, std::vector<std::string>& names);
    // Paths (`path` joined with the names) of all sub-folders below a folder,
    // recursive, symlinks not followed, sorted by path. Cleared first; 0 or -1.
    static int SubFolderPathsR(std::string path, std::vector<std::string>& folders);
};

class HBR_API DiskHelper {
public:
    // Code 0 when the file system holding `path` (or its nearest existing
    // ancestor) has at least `limitKiB` KiB free (statvfs); non-zero otherwise.
    static ResultMsg isDiskEnough(std::string path, double limitKiB);
    // Tests: pretend this many KiB are free (negative restores the real figure).
    static void setSimulatedFreeKiB(double kib);
};
