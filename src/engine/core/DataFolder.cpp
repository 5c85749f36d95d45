/*
 * Creates the data folder and holds an exclusive lock on a file in it until destruction. The
 * kernel drops the lock when the process ends, even by a crash, so a leftover lock file blocks no
 * one.
 */
#include "engine/core/DataFolder.h"

#include "engine/core/FatalError.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

DataFolder::DataFolder(const std::filesystem::path& path) {
    std::error_code error;
    create_directories(path, error);
    if (!error && access(path.c_str(), W_OK) == 0)
        LockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (LockFile < 0) {
        const std::string reason = error ? error.message() : std::generic_category().message(errno);
        throw FatalError(fmt::format("cannot write to the data folder {} ({}); choose another with --data-dir",
                                     path.string(), reason));
    }
    // Fails at once instead of waiting for the other holder.
    if (flock(LockFile, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when a constructor throws.
        close(LockFile);
        throw FatalError(
            fmt::format("another game is using {}; close it, or choose another folder with --data-dir", path.string()));
    }
}

DataFolder::~DataFolder() {
    close(LockFile);
}
