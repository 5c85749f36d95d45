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

/// Splits an object into its members at each comma, and ends it at the brace, that stands outside texts and nested
/// values, reading every byte as it stands, so that damage within one member ends with that member. A text ends at its
/// closing quote or, with its member, at the end of its line, which no JSON text holds. Nothing when it is no object at
/// all; `after` is where something other than white space follows the closing brace, if anything does.
std::optional<std::vector<RawMember>> SplitObject(std::string_view text, std::size_t& after) {
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    const std::string_view body = Trimmed(text.substr(at));
    if (!body.starts_with('{'))
        return std::nullopt;
    at = std::size_t(body.data() - text.data()) + 1;
    std::vector<RawMember> members;
    const auto add = [&](std::size_t begin, std::size_t end, bool cut) {
        if (const std::string_view member = Trimmed(text.substr(begin, end - begin)); !member.empty())
            members.push_back({member, std::size_t(member.data() - text.data()), cut});
    };
    after = std::string_view::npos;
    std::size_t begin = at;
    int depth = 0;
    bool inText = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\' && at + 1 < text.size() && text[at + 1] != '\n') {
                ++at;
            } else if (c == '"') {
                inText = false;
            } else if (c == '\n') {
                // Its member is damaged, and ends on this line.
                inText = false;
                if (depth == 0) {
                    add(begin, at, false);
                    begin = at + 1;
                }
            }
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || (c == '}' && depth > 0)) {
            depth = std::max(depth - 1, 0);
        } else if (c == '}' || (c == ',' && depth == 0)) {
            add(begin, at, false);
            begin = at + 1;
            if (c == '}') {
                if (const std::string_view rest = Trimmed(text.substr(begin)); !rest.empty())
                    after = std::size_t(rest.data() - text.data());
                return members;
            }
        }
    }
    add(begin, text.size(), true);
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

/// Reads a file that is no JSON throughout member by member: each member that is JSON on its own is kept as a whole
/// file's would be, and each that is not costs itself alone. False, with nothing kept, if no member could be.
bool KeepEachMember(std::string_view text, const std::string& problem) {
    std::size_t after = 0;
    const std::optional<std::vector<RawMember>> members = SplitObject(text, after);
    if (!members)
        return false;
    struct Read {
        const RawMember* Member;
        OrderedJson Value;
        JsonRefusal Refusal;
    };
    std::vector<Read> read;
    bool any = false;
    for (const RawMember& member : *members) {
        OrderedJson value;
        // Nothing nested is built: any list or object in it is a member of the wrong kind.
        const JsonParse parse =
            ParseOrderedJson(fmt::format("{{{}}}", member.Text), {JsonShape::Outer::Object, 1}, value);
        any |= !member.Cut && value.is_object() && !value.empty();
        read.push_back({&member, std::move(value), parse.Refusal});
    }
    if (!any)
        return false;

    // A number out of range is an odd value, as one of another kind is; anything else was damaged, and the file as it
    // was is kept for whoever would mend it by hand.
    const bool damaged = after != std::string_view::npos || std::ranges::any_of(read, [](const Read& one) {
                             return one.Member->Cut || one.Refusal == JsonRefusal::NotJson;
                         });
    if (damaged) {
        const std::filesystem::path aside = FreeAsideName(File);
        std::error_code error;
        copy_file(File, aside, error);
        Console::Warning(
            fmt::format("{} is damaged ({}); every member that can be read is kept{}.", File.string(), problem,
                        error ? fmt::format(", but the file as it was could not be kept aside ({})", error.message())
                              : fmt::format(", and the file as it was is kept as {}", aside.filename().string())));
    }
    Drops drops;
    for (const auto& [member, value, refusal] : read) {
        const auto name = [member] { return Quoted(NameOf(member->Text)); };
        if (member->Cut)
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
    return true;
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
    std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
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
    } else if (parse.Refusal != JsonRefusal::OtherShape && KeepEachMember(*read.Text, parse.Problem)) {
        // Written again at once, so that the next start reads it whole.
        HasChanges = true;
        Save();
    } else {
        SetAside(parse.Problem);
    }
}
