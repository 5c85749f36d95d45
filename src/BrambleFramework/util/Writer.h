#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Writes files into a folder under the working directory. A file is hidden the way desktop file managers understand:
/// by a line in its folder's ".hidden" list.
class Writer {
public:
    static constexpr char Sep = '/';

    std::string Dir; ///< Ends in a separator.

    /// An empty `subfolder` stands for "Logs".
    Writer(std::string_view subfolder, bool hidden);

    /// Makes `Dir` if it is missing.
    std::string GetPath(std::string_view filename) const;
    /// Writes one line of UTF-8 behind a byte-order mark. Returns the path even when that fails.
    std::string WriteFile(std::string_view filename, std::string_view contents);
    /// Writes the object's bytes. Returns the path, or the empty text when that fails.
    template <class T>
    requires std::is_trivially_copyable_v<T> std::string SerializeFile(std::string_view filename, const T& object) {
        return WriteBytes(filename, {reinterpret_cast<const char*>(&object), sizeof object});
    }
    /// Deletes every file written so far.
    void DeleteFiles() const;

    static bool IsFileHidden(const std::string& path);
    static void HideFile(const std::string& path, bool hide);

private:
    std::string WriteBytes(std::string_view filename, std::string_view bytes);
    void NoteWritten(const std::string& path);

    std::string Subfolder;
    bool Hidden;
    std::vector<std::string> Paths;
};
