#pragma once

#include <filesystem>

/// Makes the data folder and keeps it for this process alone, since two games would overwrite each other's progress.
class DataFolder {
public:
    /// A folder that cannot be written, or that another game holds, is a `FatalError`.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

private:
    int LockFile = -1;
};
