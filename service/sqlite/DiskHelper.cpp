/*
 * Compares the free space of the file system that holds a path, or would hold it once made, with a
 * limit in KiB, unless a simulated figure stands in for the measurement.
 */
#include "FileHelper.h"

#include "HBRService.h"
#include "StringHelper.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Negative means the disk is measured; zero or more is used as the free space itself, so 0 acts as
// a full disk.
double simulatedFreeKiB = -1.0;
}

ResultMsg DiskHelper::isDiskEnough(std::string path, double limitKiB) {
    if (FileHelper::hasNulByte(path)) return ResultMsg(kCodeRefused, "a NUL byte in the path");
    double freeKiB = simulatedFreeKiB;
    if (freeKiB < 0) {
        std::error_code ec;
        fs::path p = path.empty() ? fs::current_path(ec) : fs::absolute(path, ec);
        // The nearest ancestor that exists (the path itself may be about to be made).
        while (!p.empty() && !fs::exists(p, ec) && p != p.root_path()) p = p.parent_path();
        struct statvfs vfs {};
        if (p.empty() || ::statvfs(p.c_str(), &vfs) != 0)
            return ResultMsg(kCodeIO, "cannot read the free space for " + path);
        // Blocks open to unprivileged processes times the fragment size in bytes: 262144 blocks of
        // 4096 give 1048576 KiB.
        freeKiB = static_cast<double>(vfs.f_bavail) * static_cast<double>(vfs.f_frsize) / 1024.0;
    }
    std::string figures = "free " + StringHelper::doubleTostring(freeKiB) + " KiB, needed " +
                          StringHelper::doubleTostring(limitKiB) + " KiB";
    // Free space equal to the limit is enough.
    if (freeKiB < limitKiB) return ResultMsg(kCodeNoSpace, "not enough disk space: " + figures);
    return ResultMsg(0, figures);
}

void DiskHelper::setSimulatedFreeKiB(double kib) { simulatedFreeKiB = kib; }
