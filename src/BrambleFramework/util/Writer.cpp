/*
 * Writes files into one folder and remembers the path of each write that succeeded, so that the
 * same object can delete them later. Text and raw bytes take separate ways in but meet in
 * `NoteWritten`, which records the path and brings the folder's ".hidden" list into line with the
 * writer's setting. Failures are logged rather than thrown.
 */
#include "BrambleFramework/util/Writer.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// The ".hidden" list of a file's folder, and the file's line in it.
struct HiddenList {
    explicit HiddenList(const fs::path& file)
        : Path(file.parent_path() / ".hidden"), Lines(ReadFile(Path).value_or("")),
          Line(file.filename().string() + '\n') {}

    // The newline put before both texts makes only whole lines match, so "a.txt" is not found
    // inside "data.txt". It also keeps the result an index into `Lines`: in "a.txt\nb.txt\n" the
    // line for "b.txt" is found at 6, where it starts.
    std::size_t Find() const { return fmt::format("\n{}", Lines).find(fmt::format("\n{}", Line)); }
    bool HasFile() const { return Find() != std::string::npos; }

    // Members are initialised in this order, and `Lines` is read from `Path`, so `Path` has to
    // come first.
    fs::path Path;
    std::string Lines;
    std::string Line;
};

void Report(std::error_code failure, const std::string& path) {
    LogWrap::LogErrorFormat("{0}: {1}", path, failure.message());
}

} // namespace

Writer::Writer(std::string_view subfolder, bool hidden)
    : Subfolder(subfolder.empty() ? "Logs" : subfolder), Hidden(hidden) {
    // The working directory is read once, so a later change of it does not move `Dir`.
    Dir = fs::current_path().string() + Sep + Subfolder + Sep;
}

std::string Writer::GetPath(std::string_view filename) const {
    std::error_code failure;
    // For a folder that already exists this returns false without an error, and nothing is logged.
    if (fs::create_directories(Dir, failure))
        LogWrap::LogFormat(LogCat::Bramble, "Created path {0}", Dir);
    else if (failure)
        Report(failure, Dir);
    return Dir + std::string(filename);
}

std::string Writer::WriteFile(std::string_view filename, std::string_view contents) {
    const std::string path = GetPath(filename);
    // The `::` picks the global function; without it the name would mean this method.
    const std::error_code failure = ::WriteFile(path, fmt::format("{}{}\n", ByteOrderMark, contents)).Code;
    if (!failure)
        NoteWritten(path);
    else if (failure == std::errc::permission_denied)
        Report(failure, path);
    else
        LogWrap::LogErrorFormat("Please close the file and try again - {0}", path);
    return path;
}

std::string Writer::WriteBytes(std::string_view filename, std::string_view bytes) {
    const std::string path = GetPath(filename);
    if (const std::error_code failure = ::WriteFile(path, bytes).Code) {
        Report(failure, path);
        return {};
    }
    NoteWritten(path);
    return path;
}

void Writer::NoteWritten(const std::string& path) {
    Paths.push_back(path);
    // Also called for a visible file, to drop a line left in the list by an earlier hidden file of
    // that name.
    HideFile(path, Hidden);
    LogWrap::LogFormat(LogCat::Bramble, "Wrote {0}file {1}", Hidden ? "hidden " : "", path);
}

void Writer::DeleteFiles() const {
    for (const std::string& path : Paths) {
        // Has to come before the removal, as `HideFile` leaves the list alone once the file is
        // gone.
        HideFile(path, false);
        std::error_code failure;
        if (fs::remove(path, failure))
            LogWrap::LogFormat(LogCat::Bramble, "Deleted file {0}", path);
        else if (failure)
            Report(failure, path);
    }
}

bool Writer::IsFileHidden(const std::string& path) {
    std::error_code failure;
    const bool exists = fs::exists(path, failure);
    // After a failed check `exists` is false, so the file counts as not hidden.
    if (failure)
        Console::Info(Format("{0}: {1}", path, failure.message()));
    return exists && HiddenList(path).HasFile();
}

void Writer::HideFile(const std::string& path, bool hide) {
    std::error_code failure;
    HiddenList list(path);
    // Acting only on a difference prevents duplicate lines, and it means that `erase` below has a
    // found position to work from.
    if (fs::exists(path, failure) && list.HasFile() != hide) {
        // A new line goes in at the front, where it stays whole even if the list's last line has
        // no newline.
        if (hide)
            list.Lines.insert(0, list.Line);
        else
            list.Lines.erase(list.Find(), list.Line.size());
        failure = ::WriteFile(list.Path, list.Lines).Code;
    }
    if (failure)
        Report(failure, path);
}
