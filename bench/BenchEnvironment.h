// The files every benchmark works on, made once per run in a fresh temporary
// folder (which is also the working directory, so the log and the
// project-management file land there too):
//   library side  a running facade on a copy of the config database, and two
//                 project files made by the library ("write.VRLP" for the
//                 write workloads, "read.VRLP" for the read workloads);
//   raw side      two plain SQLite files with the same tables and indexes,
//                 copied from the DDL that the library wrote.
// Raw connections are also kept on the library's files to fill and empty
// tables between measurements (never while the library's session holds a
// pending write).
#pragma once

#include "RawTable.h"

#include <memory>
#include <string>

class HarboraNew;

namespace bench {

class BenchEnvironment {
public:
    // Throws when the facade or a file cannot be set up.
    static BenchEnvironment& get();
    static void shutDown();  // closes everything and removes the folder

    std::string folder;                    // ends with "/"
    std::string libWrite, libRead;         // project files of the library
    std::string rawWrite, rawRead;         // plain SQLite files
    RawConnection* libWriteRaw = nullptr;  // raw connections on the library's files
    RawConnection* libReadRaw = nullptr;
    RawConnection* rawWriteConn = nullptr;
    RawConnection* rawReadConn = nullptr;

    // Makes `path` (libWrite or libRead) the facade's current work database.
    void useWorkDB(const std::string& path);

    ~BenchEnvironment();

private:
    BenchEnvironment();
    std::unique_ptr<HarboraNew> facade_;
    std::string oldCwd_;
    std::string current_;
};

}  // namespace bench
