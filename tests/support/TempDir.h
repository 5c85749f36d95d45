#pragma once

#include <filesystem>

/// A fresh folder that is removed with all in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return Folder; }

private:
    std::filesystem::path Folder;
};
