#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "tumblerun-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    Folder = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    remove_all(Folder, ignored);
}
