#include "engine/prefs/Prefs.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/OrderedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::json;

/// Some hundred times what the game's own keys take, so that what fills it can only have been put there by hand.
constexpr std::size_t MaxBytes = 1 << 20;
/// Members that are dropped are named up to this many, so that a file of thousands of them fills no screen.
constexpr int MostNamed = 10;

std::filesystem::path File;
Json Values = Json::object();
bool HasChanges = false;

const Json& ValueOf(std::string_view key) {
    static const Json absent;
    const auto found = Values.find(key);
    return found == Values.end() ? absent : *found;
}

void Put(std::string_view key, Json value) {
    if (const Json& old = ValueOf(key); old == value && old.is_number_float() == value.is_number_float())
        return;
    Values[key] = std::move(value);
    HasChanges = true;
}

bool IsPresent(const std::filesystem::path& path) {
    std::error_code ignored;
    return exists(symlink_status(path, ignored));
}

/// How a member that the store cannot hold is named in a line of the log: shortened, and with its controls escaped.
std::string Quoted(std::string_view name) {
    constexpr std::size_t Longest = 60;
    const std::string shown =
        Json(std::string(name.substr(0, Longest))).dump(-1, ' ', false, Json::error_handler_t::replace);
    return name.size() > Longest ? shown + "..." : shown;
}

std::string_view KindOf(const OrderedJson& value) {
    if (value.is_array())
        return "a list";
    if (value.is_object())
        return "an object";
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return "null";
}

/// Names the members that are dropped, up to `MostNamed`, and then how many more there were.
class Drops {
public:
    Drops() = default;
    Drops(const Drops&) = delete;
    ~Drops() {
        if (Count > MostNamed)
            Console::Warning(fmt::format("{} held {} more members that it could not keep; they are dropped too.",
                                         File.string(), Count - MostNamed));
    }

    /// `what` gives the rest of "the file held what under which member", and is asked only if it is named.
    template <class What>
    void Name(What what) {
        if (++Count <= MostNamed)
            Console::Warning(
                fmt::format("{} {}; that member is dropped and every other value is kept.", File.string(), what()));
    }
    int Dropped() const { return Count; }

private:
    int Count = 0;
};

/// Keeps a number or a text; a member of another kind costs itself alone, and is named.
void Keep(const std::string& name, const OrderedJson& value, Drops& drops) {
    if (value.is_string() || value.is_number())
        Values[name] = Json(value);
    else
        drops.Name([&] {
            return fmt::format("held {} under {}, where a number or text belongs", KindOf(value), Quoted(name));
        });
}

/// One member of a stored object as it stands in the file: from its name up to the comma or brace that ends it.
struct RawMember {
    std::string_view Text;
    std::size_t Offset = 0; ///< In the file.
    bool Cut = false;       ///< Whether the file ends within it, so that its value may have lost its end.
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

/// Where the object ends: at its last line that begins with a brace, or in a file of one line, at its last brace;
/// `text.size()` if it has none, as a file that was cut.
std::size_t ClosingBrace(std::string_view text, std::size_t from, bool byLines) {
    for (std::size_t end = text.size(); end > from;) {
        const std::size_t start = byLines ? text.rfind('\n', end - 1) : std::string_view::npos;
        const std::size_t first = start == std::string_view::npos || start < from ? from : start + 1;
        const std::string_view line = text.substr(first, end - first);
        const std::size_t brace = byLines ? line.find_first_not_of(" \t\r") : line.rfind('}');
        if (brace != std::string_view::npos && line[brace] == '}')
            return first + brace;
        if (!byLines || first == from)
            break;
        end = first - 1;
    }
    return text.size();
}

/// Splits an object into its members, reading every byte as it stands, so that damage within one member ends with
/// that member. The game writes a member to a line, and then each line is one, without the comma that ends it: a
/// stray byte costs its line alone. In a file of one line, members end at each comma that stands outside texts and
/// nested values, and damage runs on to the next. A text ends at its closing quote or at the end of its line, which no
/// JSON text holds. Nothing when it is no object at all; `after` is where something other than white space follows the
/// closing brace, if anything does.
std::optional<std::vector<RawMember>> SplitObject(std::string_view text, std::size_t& after) {
    const std::size_t bom = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view body = Trimmed(text.substr(bom));
    if (!body.starts_with('{'))
        return std::nullopt;
    const std::size_t open = std::size_t(body.data() - text.data()) + 1;
    const bool byLines = text.find('\n', open) != std::string_view::npos;
    const std::size_t close = ClosingBrace(text, open, byLines);
    after = std::string_view::npos;
    if (close < text.size())
        if (const std::string_view rest = Trimmed(text.substr(close + 1)); !rest.empty())
            after = std::size_t(rest.data() - text.data());

    std::vector<RawMember> members;
    const auto add = [&](std::size_t begin, std::size_t end) {
        std::string_view member = Trimmed(text.substr(begin, end - begin));
        // Only the last member may have lost its end, and only where the file was cut.
        const bool cut = close == text.size() && end == close && !member.ends_with(',');
        if (byLines && member.ends_with(','))
            member.remove_suffix(1);
        if (byLines && member.starts_with(','))
            member = Trimmed(member.substr(1));
        if (!Trimmed(member).empty())
            members.push_back({member, std::size_t(member.data() - text.data()), cut});
    };
    std::size_t begin = open;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = open; at < close; ++at) {
        const char c = text[at];
        if (c == '\n') {
            add(begin, at);
            begin = at + 1;
            depth = 0;
            inText = false;
        } else if (inText) {
            if (c == '\\')
                at += at + 1 < close && text[at + 1] != '\n';
            else
                inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            depth = std::max(depth - 1, 0);
        } else if (c == ',' && depth == 0 && !byLines) {
            add(begin, at);
            begin = at + 1;
        }
    }
    add(begin, close);
    return members;
}

std::string Where(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, offset);
    return fmt::format("line {}, column {}", std::ranges::count(before, '\n') + 1,
                       offset - (before.rfind('\n') + 1) + 1);
}

/// The name of a member as written, read as JSON where it can be, and else as it stands.
std::string NameOf(std::string_view member) {
    if (!member.starts_with('"'))
        return {};
    std::size_t end = 1;
    while (end < member.size() && member[end] != '"' && member[end] != '\n')
        end += member[end] == '\\' ? 2 : 1;
    const std::string_view raw = member.substr(1, std::min(end, member.size()) - 1);
    const OrderedJson name = ParseOrderedJson(fmt::format("\"{}\"", raw));
    return name.is_string() ? name.get<std::string>() : std::string(raw);
}

/// What reading a file that is no JSON throughout member by member kept.
enum class Salvage {
    Nothing,
    Odd,     ///< What it dropped was only odd values, as one of another kind is.
    Damaged, ///< Some of it was no JSON, or was cut.
};

/// Each member that is JSON on its own is kept as a whole file's would be, and each that is not costs itself alone.
Salvage KeepEachMember(std::string_view text) {
    std::size_t after = 0;
    const std::optional<std::vector<RawMember>> members = SplitObject(text, after);
    if (!members)
        return Salvage::Nothing;
    struct Read {
        const RawMember* Member;
        OrderedJson Value;
        JsonRefusal Refusal;
        bool Whole; ///< A text that the file's end followed at once is whole; any other value may have lost its end.
    };
    std::vector<Read> read;
    bool any = false;
    for (const RawMember& member : *members) {
        OrderedJson value;
        // Nothing nested is built: any list or object in it is a member of the wrong kind.
        const JsonParse parse =
            ParseOrderedJson(fmt::format("{{{}}}", member.Text), {JsonShape::Outer::Object, 1}, value);
        const bool whole = !member.Cut || (value.is_object() && value.size() == 1 && value.front().is_string());
        any |= whole && value.is_object() && !value.empty();
        read.push_back({&member, std::move(value), parse.Refusal, whole});
    }
    if (!any)
        return Salvage::Nothing;

    bool damaged = after != std::string_view::npos;
    Drops drops;
    for (const auto& [member, value, refusal, whole] : read) {
        const auto name = [member] { return Quoted(NameOf(member->Text)); };
        damaged |= !whole || refusal == JsonRefusal::NotJson;
        if (!whole)
            drops.Name([&] { return fmt::format("ends within its last member, {}", name()); });
        else if (refusal == JsonRefusal::NumberOutOfRange)
            drops.Name([&] {
                return fmt::format("held a number out of range under {}, where a number or text belongs", name());
            });
        else if (!value.is_object())
            drops.Name([&] {
                return fmt::format("held what is not JSON at {}, under {}", Where(text, member->Offset), name());
            });
        else
            for (const auto& [key, one] : value.get_ref<const OrderedJson::object_t&>())
                Keep(key, one, drops);
    }
    if (after != std::string_view::npos)
        Console::Warning(fmt::format("{} held more after its closing brace, at {}; that is left out.", File.string(),
                                     Where(text, after)));
    return damaged ? Salvage::Damaged : Salvage::Odd;
}

/// Writes what was read of a damaged file at once, so that the next start reads it whole, and keeps the file as it
/// was for whoever would mend it by hand: but only beside a store that was written, or every start would keep another.
void KeepAsideAndSave(const std::string& problem) {
    const std::filesystem::path aside = FreeAsideName(File);
    std::error_code error, ignored;
    copy_file(File, aside, error);
    const std::string said =
        fmt::format("{} is damaged ({}); every member that can be read is kept", File.string(), problem);
    if (error) {
        remove(aside, ignored);
        Console::Warning(
            fmt::format("{}, but the file as it was could not be kept aside ({}).", said, error.message()));
        Prefs::Save();
    } else if (!Prefs::Save()) {
        remove(aside, ignored);
        Console::Warning(fmt::format("{}, and the file stays as it was until the game can save.", said));
    } else {
        Console::Warning(fmt::format("{}, and the file as it was is kept as {}.", said, aside.filename().string()));
    }
}

/// The player's progress may still be recovered from it by hand.
void SetAside(const std::string& problem) {
    const std::filesystem::path aside = FreeAsideName(File);
    std::error_code error;
    rename(File, aside, error);
    if (error)
        throw FatalError(fmt::format("cannot read {} or set it aside ({}); move it away and start again", File.string(),
                                     error.message()));
    const std::string reason = problem.empty() ? "" : fmt::format(" ({})", problem);
    Console::Error(fmt::format("Could not read {}{}; it is kept as {}, and the game starts afresh.", File.string(),
                               reason, aside.filename().string()));
}

/// The store as it is saved: a member to a line, so that a stray byte costs its line alone (`SplitObject`); `spaced`
/// as an indented dump, or with no more than the lines, which a store near its bound may need.
std::string Written(bool spaced) {
    std::string text = "{";
    for (const auto& [key, value] : Values.items()) {
        text += text.size() == 1 ? "\n" : ",\n";
        text += spaced ? "  " : "";
        text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        text += spaced ? ": " : ":";
        text += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    return text + (text.size() == 1 ? "}\n" : "\n}\n");
}

} // namespace

bool Prefs::HasKey(std::string_view key) {
    return Values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const Json& value = ValueOf(key);
    return value.is_number_integer() ? int(std::clamp<double>(value, Limits::min(), Limits::max())) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const Json& value = ValueOf(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = ValueOf(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    // It would be written as null, and the file could no longer be read.
    if (!std::isfinite(value))
        return Console::Error(fmt::format("Could not store {} under {}, as it is not a finite number", value, key));
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    HasChanges |= Values.erase(key) > 0;
}

void Prefs::DeleteAll() {
    HasChanges |= !Values.empty();
    Values.clear();
}

bool Prefs::Save(const std::function<void()>& stored) {
    if (!HasChanges) {
        if (stored)
            stored();
        return true;
    }
    // A store read near its bound grows when indented, and a file over the bound would be set aside at the next start.
    std::string text = Written(true);
    if (text.size() > MaxBytes)
        text = Written(false);
    // A store of a great many short members, read as one line, is written so again.
    if (text.size() > MaxBytes)
        text = Values.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (text.size() > MaxBytes) {
        Console::Error(fmt::format("Could not save {}: it would hold more than the {} bytes that it may", File.string(),
                                   MaxBytes));
        return false;
    }
    if (const WriteError error = WriteFile(File, text, stored)) {
        Console::Error(fmt::format("Could not save {}: {}", error.File.string(), error.Code.message()));
        return false;
    }
    HasChanges = false;
    return true;
}

void Prefs::Load(const std::filesystem::path& dataDir) {
    File = dataDir / FileName;
    Values = Json::object();
    HasChanges = false;
    if (!IsPresent(File))
        return;

    const FileText read = ReadRegularFile(File, MaxBytes);
    if (!read.Text)
        return SetAside(read.Problem);
    // Nothing nested is built: any list or object in it is a member of the wrong kind.
    OrderedJson stored;
    const JsonParse parse = ParseOrderedJson(*read.Text, {JsonShape::Outer::Object, 1}, stored);
    if (stored.is_object()) {
        Drops drops;
        for (const auto& [name, value] : stored.get_ref<const OrderedJson::object_t&>())
            Keep(name, value, drops);
        // So that the next save leaves out what was dropped, and no later start reads it again.
        HasChanges = drops.Dropped() > 0;
        return;
    }
    const Salvage salvage = parse.Refusal == JsonRefusal::OtherShape ? Salvage::Nothing : KeepEachMember(*read.Text);
    if (salvage == Salvage::Nothing)
        return SetAside(parse.Problem);
    HasChanges = true;
    if (salvage == Salvage::Damaged)
        KeepAsideAndSave(parse.Problem);
    else
        Save();
}
