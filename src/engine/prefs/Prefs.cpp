#include "engine/prefs/Prefs.h"

#include "engine/core/Console.h"
#include "engine/core/FatalError.h"
#include "engine/core/Files.h"
#include "engine/core/OrderedJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

using Json = nlohmann::json;

/// Some hundred times what the game's own keys take, so that what fills it can only have been put there by hand.
constexpr std::size_t MaxBytes = 1 << 20;
/// Members that are dropped are named up to this many, so that a file of thousands of them fills no screen.
constexpr int MostNamed = 10;
/// How deeply lists and objects are built, the store itself counting as 1: far deeper than damage of a few bytes nests
/// the store's own members (`NestedMembers`). A file that nests deeper is damaged, and kept aside.
constexpr int MostDepth = 64;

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

    /// `what` gives the rest of "the file held what under which member", and is asked only if it is named; `member`
    /// if what is dropped is a member, rather than what stood before one.
    template <class What>
    void Name(What what, bool member = true) {
        if (++Count <= MostNamed)
            Console::Warning(fmt::format("{} {}; {} and every other value is kept.", File.string(), what(),
                                         member ? "that member is dropped" : "that is left out"));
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
    bool Bracketed = false; ///< Whether it stands between two stray brackets, as a member of a damaged nested value.
    std::size_t Colon = std::string_view::npos; ///< After its name, in `Text`; none in what holds no name.
    /// Whether it stands after a brace that closes nothing else, where the store may have ended, as bytes of an older
    /// store may follow a shorter one's end.
    bool Beyond = false;
    /// Whether its number may have lost its end to a comma, as where a digit became one.
    bool LostEnd = false;
};

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

/// What a damaged object was split into.
struct RawObject {
    std::vector<RawMember> Members;
    /// The outermost values nested in members, from the bracket that opens each to the one that closes it, in order.
    std::vector<std::pair<std::size_t, std::size_t>> Nested;
    bool Closed = false;  ///< Whether a closing brace ends it; else the file was cut.
    bool Doubled = false; ///< Whether a comma stands where no member follows, which the game never writes.
    std::size_t After = std::string_view::npos; ///< Where something other than white space follows that brace.
};

/// The first byte before `at` that is no blank, or 0 at the start.
char Before(std::string_view text, std::size_t at) {
    const std::size_t last = at == 0 ? std::string_view::npos : text.find_last_not_of(" \t\r", at - 1);
    return last == std::string_view::npos ? 0 : text[last];
}

/// The first byte from `at` on that is no blank, or 0 at the end.
char After(std::string_view text, std::size_t at) {
    const std::size_t first = text.find_first_not_of(" \t\r", at);
    return first == std::string_view::npos ? 0 : text[first];
}

/// Calls `structure(at)` at each byte from `from` to `to` that stands outside texts; it may move `at` on to the last
/// byte of what it has read. A text begins only at a quote where a name or a value may, and ends at a quote
/// where one may end or at the end of its line, which no JSON text holds; any other quote is a stray byte.
template <class Structure>
void OutsideTexts(std::string_view text, std::size_t from, std::size_t to, Structure structure) {
    constexpr std::string_view Opens = "{[,:\n", Ends = ":,}]\n";
    bool inText = false;
    for (std::size_t at = from; at < to; ++at) {
        const char c = text[at];
        if (c == '\n') {
            inText = false;
            structure(at);
        } else if (inText) {
            if (c == '\\')
                at += at + 1 < to && text[at + 1] != '\n';
            else if (const char next = After(text.substr(0, to), at + 1);
                     c == '"' && (next == 0 || Ends.find(next) != std::string_view::npos))
                inText = false;
        } else if (c == '"') {
            inText = at == from || Opens.find(Before(text, at)) != std::string_view::npos;
        } else {
            structure(at);
        }
    }
}

/// Whether a bracket at `at` stands where a value may begin, and so may open one nested in a member.
bool MayOpenValue(std::string_view text, std::size_t at, bool inList) {
    const std::size_t last = at == 0 ? std::string_view::npos : text.find_last_not_of(" \t\r\n", at - 1);
    const char before = last == std::string_view::npos ? 0 : text[last];
    return before == ':' || before == '[' || (inList && before == ',');
}

/// Whether a value nested in a member is JSON: the parser would take a zero byte for the end of the text, and accept
/// what stands before it.
bool IsJson(std::string_view text) {
    return text.find('\0') == std::string_view::npos && Json::accept(text);
}

/// Where each value nested in another ends, by where it begins.
using Nesting = std::unordered_map<std::size_t, std::size_t>;

/// The brackets between two places of a file, each read as what it could be there.
struct Brackets {
    Nesting Nested; ///< The values nested in members.
    /// Pairs of brackets that match but span no value: the members between them may be the store's own, or those of a
    /// damaged nested value.
    std::vector<std::pair<std::size_t, std::size_t>> Stray;
};

/// A value nested in a member begins at a bracket where a value may, and ends at the bracket that matches it on any
/// line, where what they span is JSON; any other bracket is a stray byte, and opens or closes nothing. Each span is
/// judged with the values nested in it in place of empty lists, so that every byte is judged once.
Brackets BracketsOf(std::string_view text, std::size_t from, std::size_t to) {
    Brackets brackets;
    struct Opened {
        std::size_t At;
        std::size_t Inner; ///< Where the pairs that it holds begin in `closed`.
    };
    struct Closed {
        std::size_t From, To;
        bool Value;
    };
    std::vector<Opened> open;
    std::vector<Closed> closed;
    OutsideTexts(text, from, to, [&](std::size_t at) {
        const char c = text[at];
        const bool inList = !open.empty() && text[open.back().At] == '[';
        if ((c == '{' || c == '[') && MayOpenValue(text, at, inList)) {
            open.push_back({at, closed.size()});
        } else if (!open.empty() && c == (inList ? ']' : '}')) {
            const Opened begun = open.back();
            open.pop_back();
            bool value = true;
            std::string judged;
            std::size_t rest = begun.At;
            for (std::size_t inner = begun.Inner; inner < closed.size() && value; ++inner) {
                value = closed[inner].Value;
                judged.append(text.substr(rest, closed[inner].From - rest)).append("[]");
                rest = closed[inner].To + 1;
            }
            value = value && IsJson(judged.append(text.substr(rest, at + 1 - rest)));
            closed.resize(begun.Inner);
            closed.push_back({begun.At, at, value});
            if (value)
                brackets.Nested[begun.At] = at;
            else
                brackets.Stray.emplace_back(begun.At, at);
        }
    });
    return brackets;
}

/// Calls `separates(at)` at each comma and line end, and `closes(at)` at each brace, that stands outside texts and
/// `nested` values. A line end ends a text, and a stray bracket opens nothing: so a stray byte costs its member alone.
template <class Separates, class Closes>
void Walk(std::string_view text, std::size_t from, std::size_t to, const Nesting& nested, Separates separates,
          Closes closes) {
    OutsideTexts(text, from, to, [&](std::size_t& at) {
        const char c = text[at];
        if (const auto value = nested.find(at); value != nested.end())
            at = value->second;
        else if (c == ',' || c == '\n')
            separates(at);
        else if (c == '}')
            // The last brace outside texts ends the object, whatever a stray bracket before it seemed to open.
            closes(at);
    });
}

/// The first colon outside texts from `from` on, as after a member's name.
std::size_t ColonIn(std::string_view member, std::size_t from = 0) {
    std::size_t colon = std::string_view::npos;
    OutsideTexts(member, from, member.size(), [&](std::size_t& at) {
        if (member[at] == ':')
            colon = at, at = member.size();
    });
    return colon;
}

/// The value of a member as far as it stands, from after its name's colon; the whole of what holds no colon.
std::string_view ValueIn(std::string_view member, std::size_t colon) {
    return Trimmed(colon == std::string_view::npos ? member : member.substr(colon + 1));
}

std::string_view ValueIn(std::string_view member) {
    return ValueIn(member, ColonIn(member));
}

/// Whether a value may go on with `rest`: one yet to come with anything, a text that its quote has not closed with
/// anything, and any other, as a number, with what a number may go on with.
bool GoesOn(std::string_view value, std::string_view rest) {
    if (value.empty())
        return true;
    if (value.starts_with('"')) {
        std::size_t escapes = 0;
        while (escapes + 2 < value.size() && value[value.size() - 2 - escapes] == '\\')
            ++escapes;
        return value.size() < 2 || !value.ends_with('"') || escapes % 2 == 1;
    }
    return !rest.empty() && std::string_view("0123456789.eE+-").find(rest.front()) != std::string_view::npos;
}

/// Whether a piece after a separator is the rest of the member `before` it rather than one of its own: its first quote
/// ends a text, as where a stray quote and comma came into one, or it holds no name and the value before may go on
/// with it. A quote that begins the piece more likely begins a name that a line end split, and no value holds a
/// control byte, as a lost sector's zeros are.
bool IsRest(const RawMember& before, std::string_view piece) {
    if (std::ranges::any_of(piece, [](char c) { return (unsigned char)c < 0x20; }))
        return false;
    const std::size_t quote = piece.find('"');
    if (quote == std::string_view::npos)
        return piece.find(':') == std::string_view::npos && GoesOn(ValueIn(before.Text, before.Colon), piece);
    const char next = After(piece, quote + 1);
    return quote > 0 && (next == 0 || next == '}' || next == ']');
}

/// Whether a brace that stands outside texts at `at` may end the object: no member of the store's own form, a name
/// and its colon, follows it.
bool MayEndObject(std::string_view text, std::size_t at) {
    bool member = false;
    OutsideTexts(text, at + 1, text.size(), [&](std::size_t& colon) {
        if (text[colon] == ':' && Before(text, colon) == '"')
            member = true, colon = text.size();
    });
    return !member;
}

/// Whether `at` lies between a pair of the outermost stray brackets, sorted by where they begin.
bool IsBracketed(const std::vector<std::pair<std::size_t, std::size_t>>& outermost, std::size_t at) {
    const auto after = std::ranges::upper_bound(outermost, std::pair(at, std::string_view::npos));
    return after != outermost.begin() && at < std::prev(after)->second;
}

/// Splits an object into its members, reading every byte as what it could be where it stands. It ends at its last
/// brace that stands outside texts, unless a member of the store's own form follows that brace, which is then damage
/// within its member, as one before it is, and the file was cut. An opening brace that is missing or spoilt costs no
/// more than the first member.
RawObject SplitObject(std::string_view text) {
    std::size_t open = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    if (const std::string_view body = Trimmed(text.substr(open)); body.starts_with('{'))
        open = std::size_t(body.data() - text.data()) + 1;
    RawObject object;
    std::size_t close = text.size();
    Walk(
        text, open, text.size(), {}, [](std::size_t) {}, [&](std::size_t at) { close = at; });
    if (close < text.size() && !MayEndObject(text, close))
        close = text.size();
    // No value nested in a member holds the last brace, which would be its own if a bracket spoilt its opening brace.
    Brackets brackets = BracketsOf(text, open, close);
    const Nesting& nested = brackets.Nested;
    object.Closed = close < text.size();
    if (object.Closed)
        // Zeros after it end the file, as a file that grew before it was written holds.
        if (const std::size_t rest = text.find_first_not_of(std::string_view(" \t\r\n\0", 5), close + 1);
            rest != std::string_view::npos)
            object.After = rest;
    std::vector<std::pair<std::size_t, std::size_t>> outermost;
    std::ranges::sort(brackets.Stray);
    for (const auto& pair : brackets.Stray)
        if (outermost.empty() || pair.first > outermost.back().second)
            outermost.push_back(pair);
    std::vector<std::pair<std::size_t, std::size_t>> spans(nested.begin(), nested.end());
    std::ranges::sort(spans);
    for (const auto& span : spans)
        if (object.Nested.empty() || span.first > object.Nested.back().second)
            object.Nested.push_back(span);
    std::unordered_set<std::size_t> strayCloses;
    for (const auto& pair : brackets.Stray)
        strayCloses.insert(pair.second);
    std::size_t unpaired = std::string_view::npos;
    const bool oneLine = text.find('\n', open) >= close;
    std::size_t begin = open;
    const auto add = [&](std::size_t end) {
        const std::string_view member = Trimmed(text.substr(begin, end - begin));
        // A blank after a value ends it, though the file ends there.
        const bool cut = !object.Closed && end == close && member.data() + member.size() == text.data() + text.size();
        // What follows a comma, or a line end where the member before lacks its comma, may be the rest of the value
        // before it, as in 687,925 or 0\n.75: the two are one member, so that neither part is kept as a value of its
        // own. A value holds no blank, so a line that begins with one is its rest only where the value is yet to come.
        // Blank lines stand between a comma and the member after it as between two members.
        const char separator = begin > open ? text[begin - 1] : 0;
        // Sought back only for a piece, so that a great many blank lines cost no more than their bytes.
        const auto lacksComma = [&] {
            const std::size_t comma = text.find_last_not_of(" \t\r\n", begin - 1);
            return comma == std::string_view::npos || text[comma] != ',';
        };
        const bool rest =
            !object.Members.empty() && !member.empty() && IsRest(object.Members.back(), member) &&
            (separator == ',' || (separator == '\n' && lacksComma() &&
                                  (member.data() == text.data() + begin || Before(text, begin - 1) == ':')));
        if (rest) {
            RawMember& before = object.Members.back();
            const std::size_t joined = before.Text.size();
            before.Text =
                text.substr(before.Offset, std::size_t(member.data() - text.data()) + member.size() - before.Offset);
            before.Cut = cut;
            // Only what was joined is looked through, so that a great many pieces cost no more than their bytes.
            if (before.Colon == std::string_view::npos)
                before.Colon = ColonIn(before.Text, joined);
        } else if (member.empty() && begin == open && end < close && text[end] == ',') {
            // A comma before the first member, which the game never writes either.
            object.Doubled = true;
        } else if (member.empty() && separator == ',') {
            // Another comma or the closing brace follows. A file that ends after a comma was more likely cut at a
            // line's end.
            const std::size_t next = text.find_first_not_of(" \t\r\n", begin);
            if (next < close ? text[next] == ',' : object.Closed) {
                object.Doubled = true;
                // The game writes "<value>,\n" and an indent, or "<value>," and a name on one line, and its last
                // "<value>\n}", or "<value>}" on one line: where what follows stands as it wrote it, the comma took
                // the place of the number's last digit, and where a blank or line end is lost, of that.
                const bool asWritten =
                    next < close ? next == begin && (oneLine ? After(text, next + 1) == '"' && text[next + 1] == '"'
                                                             : text.substr(next + 1, 1) == "\n" ||
                                                                   text.substr(next + 1, 2) == "\r\n")
                                 : (oneLine ? next == begin
                                            : text.substr(begin, next - begin).find('\n') != std::string_view::npos);
                if (asWritten && !object.Members.empty() && begin >= 2 &&
                    std::isdigit((unsigned char)text[begin - 2]) &&
                    !ValueIn(object.Members.back().Text, object.Members.back().Colon).starts_with('"'))
                    object.Members.back().LostEnd = true;
            }
        } else if (!member.empty()) {
            const std::size_t offset = std::size_t(member.data() - text.data());
            object.Members.push_back(
                {member, offset, cut, IsBracketed(outermost, offset), ColonIn(member), offset > unpaired});
        }
        begin = end + 1;
    };
    Walk(text, open, close, nested, add, [&](std::size_t at) {
        if (!strayCloses.contains(at))
            unpaired = std::min(unpaired, at);
    });
    add(close);
    // The last byte of a file that lost its closing brace, where the member that it ends is JSON without it, stands
    // where that brace was, if it stands on a line of its own, or its value could not go on with it.
    if (!object.Closed && !object.Members.empty()) {
        RawMember& last = object.Members.back();
        const std::string_view without = Trimmed(last.Text.substr(0, last.Text.size() - 1));
        const std::size_t spoilt = last.Offset + last.Text.size() - 1;
        OrderedJson value;
        if (const std::string_view byte = last.Text.substr(last.Text.size() - 1);
            !without.empty() && spoilt == text.find_last_not_of(" \t\r\n") &&
            (Before(text, spoilt) == '\n' || !GoesOn(ValueIn(without), byte)) &&
            !ParseOrderedJson(fmt::format("{{{}}}", without), {JsonShape::Outer::Object, 1}, value).IsRefused() &&
            ParseOrderedJson(fmt::format("{{{}}}", last.Text), {JsonShape::Outer::Object, 1}, value).IsRefused()) {
            last.Text = without;
            last.Cut = false;
            object.Members.push_back({byte, spoilt, false, last.Bracketed, ColonIn(byte), last.Beyond});
        }
    }
    // A stray brace after the closing one makes the closing one seem part of the last member: where that member is
    // JSON up to its first brace, and its value could not go on with what follows that brace, the object ended there.
    if (object.Closed && !object.Members.empty()) {
        RawMember& last = object.Members.back();
        std::optional<std::size_t> brace;
        Walk(
            text, last.Offset, last.Offset + last.Text.size(), nested, [](std::size_t) {},
            [&](std::size_t at) { brace = brace.value_or(at); });
        OrderedJson ended;
        if (const std::string_view ending = brace ? Trimmed(text.substr(last.Offset, *brace - last.Offset)) : "";
            brace &&
            !GoesOn(ValueIn(ending), Trimmed(text.substr(*brace + 1, last.Offset + last.Text.size() - *brace - 1))) &&
            !ParseOrderedJson(fmt::format("{{{}}}", ending), {JsonShape::Outer::Object, 1}, ended).IsRefused()) {
            last.Text = ending;
            object.After = *brace + 1;
        }
    }
    return object;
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

bool HoldsAnything(const OrderedJson& value) {
    return value.is_structured() && !value.empty();
}

/// A store holds numbers and texts alone, so a list or object in it is damage, such as a brace or bracket that took
/// the place of a value, and the objects within it may hold the store's own members that followed. Those of `values`
/// are read level by level, lists and objects alike, so that of two members of one name the one nearer the store is
/// first; lists and objects are looked into, not kept.
OrderedJson NestedMembers(const std::vector<const OrderedJson*>& values) {
    OrderedJson nested = OrderedJson::object();
    auto& kept = nested.get_ref<OrderedJson::object_t&>();
    std::unordered_set<std::string> names;
    std::vector<const OrderedJson*> level = values, next;
    while (!level.empty()) {
        for (const OrderedJson* value : level)
            for (const auto& [key, inner] : value->items())
                if (HoldsAnything(inner))
                    next.push_back(&inner);
                else if (value->is_object() && !inner.is_structured() && names.insert(key).second)
                    kept.emplace_back(key, inner);
        level = std::exchange(next, {});
    }
    return nested;
}

/// Keeps each member of `members` that `isKept` holds to be the one of its name, and names the others; whether there
/// were none.
template <class IsKept>
bool KeepEach(const OrderedJson& members, IsKept isKept, Drops& drops) {
    bool all = true;
    for (const auto& [key, stored] : members.get_ref<const OrderedJson::object_t&>())
        if (isKept(key)) {
            Keep(key, stored, drops);
        } else {
            all = false;
            drops.Name(
                [&] { return fmt::format("held another member under {}, which is kept in its place", Quoted(key)); });
        }
    return all;
}

/// What reading a file that is no JSON throughout member by member kept.
enum class Salvage {
    Nothing,
    Odd,     ///< What it dropped was only odd values, as one of another kind is.
    Damaged, ///< Some of it was no JSON, or was cut.
};

/// Each member that is JSON on its own is kept as a whole file's would be, and each that is not costs itself alone.
Salvage KeepEachMember(std::string_view text) {
    const RawObject object = SplitObject(text);
    const std::vector<RawMember>* members = &object.Members;
    const std::size_t after = object.After;
    struct Read {
        const RawMember* Member;
        OrderedJson Value;
        JsonRefusal Refusal;
        bool Whole; ///< A text that the file's end followed at once is whole; any other value may have lost its end.
        std::size_t Skipped; ///< What stood before the member that could be read, and is not JSON.
        bool Nested = false; ///< Its members are those nested in lists and objects of the member (`NestedMembers`).
    };
    std::vector<Read> read;
    bool any = false;
    // Nothing nested is built with a member, which a list or object makes one of the wrong kind: each that is JSON is
    // read on its own, wherever it stands, whatever else the member holds.
    constexpr JsonShape Flat{JsonShape::Outer::Object, 1}, Apart{JsonShape::Outer::Any, MostDepth - 1};
    auto span = object.Nested.begin();
    // Where a member's separator was spoilt, what stands before it is no JSON: the member may begin at a later quote
    // that opens a name, but not within a nested value, whose members are read on their own.
    constexpr int MostTries = 8;
    const auto opensName = [](std::string_view member, std::size_t quote) {
        std::size_t end = quote + 1;
        while (end < member.size() && member[end] != '"' && member[end] != '\n')
            end += member[end] == '\\' ? 2 : 1;
        return end < member.size() && member[end] == '"' && After(member, end + 1) == ':';
    };
    for (const RawMember& member : *members) {
        OrderedJson value;
        // What holds no quote holds no name, and so is no JSON, as a great many stray pieces may be.
        const JsonParse parse = member.Text.find('"') == std::string_view::npos
                                    ? JsonParse{JsonRefusal::NotJson}
                                    : ParseOrderedJson(fmt::format("{{{}}}", member.Text), Flat, value);
        std::size_t skipped = 0;
        std::size_t bracket = std::string_view::npos;
        std::vector<OrderedJson> spans;
        while (span != object.Nested.end() && span->first < member.Offset)
            ++span;
        for (; span != object.Nested.end() && span->first < member.Offset + member.Text.size(); ++span) {
            bracket = std::min(bracket, span->first - member.Offset);
            if (OrderedJson nested;
                !ParseOrderedJson(text.substr(span->first, span->second + 1 - span->first), Apart, nested).IsRefused())
                spans.push_back(std::move(nested));
        }
        for (std::size_t quote = member.Text.find('"', 1), tries = 0;
             parse.Refusal == JsonRefusal::NotJson && skipped == 0 && quote < bracket && tries < MostTries;
             quote = member.Text.find('"', quote + 1)) {
            OrderedJson rest;
            // A failed parse costs far more than the look, and a crafted file may hold a great many quotes.
            if (!opensName(member.Text, quote))
                continue;
            ++tries;
            if (!ParseOrderedJson(fmt::format("{{{}}}", member.Text.substr(quote)), Flat, rest).IsRefused() &&
                !rest.empty()) {
                value = std::move(rest);
                skipped = quote;
            }
        }
        const bool whole =
            !(member.Cut || member.LostEnd) || (value.is_object() && value.size() == 1 && value.front().is_string());
        any |= whole && value.is_object() && !value.empty();
        read.push_back({&member, std::move(value), skipped > 0 ? JsonRefusal::None : parse.Refusal, whole, skipped});
        std::vector<const OrderedJson*> values;
        for (const OrderedJson& nested : spans)
            values.push_back(&nested);
        if (OrderedJson nested = NestedMembers(values); !nested.empty()) {
            any = true;
            read.push_back({&member, std::move(nested), JsonRefusal::None, true, 0, true});
        }
    }
    if (!any)
        return Salvage::Nothing;

    // The store is written in the order of its names, so of two members of one name, one whose name a damaged byte
    // made is likely to stand out of that order among those beside it, as what stands after the store's end does.
    std::vector<std::pair<const Read*, const std::string*>> named;
    for (const Read& one : read)
        if (!one.Nested && one.Whole && one.Value.is_object() && !one.Value.empty())
            named.emplace_back(&one, &one.Value.begin().key());
    // Where the nearest name unlike each stands before and after it, so that a run of one name costs its length once.
    constexpr std::size_t None = std::string_view::npos;
    std::vector<std::size_t> unlikeBefore(named.size(), None), unlikeAfter(named.size(), None);
    for (std::size_t at = 1; at < named.size(); ++at)
        unlikeBefore[at] = *named[at - 1].second != *named[at].second ? at - 1 : unlikeBefore[at - 1];
    for (std::size_t at = named.size(); at-- > 1;)
        unlikeAfter[at - 1] = *named[at].second != *named[at - 1].second ? at : unlikeAfter[at];
    std::unordered_set<const Read*> inOrder;
    for (std::size_t at = 0; at < named.size(); ++at) {
        const auto& [one, name] = named[at];
        const std::size_t before = unlikeBefore[at], after = unlikeAfter[at];
        if ((before == None || *named[before].second < *name) && (after == None || *name < *named[after].second))
            inOrder.insert(one);
    }
    // One that stands outside stray brackets is kept over one of a damaged nested value, then one read as it stands
    // over one reached by skipping what is no JSON, then one in order over one out of it, and of two alike the first:
    // what stands after the store's end may look like members of it. Those nested in lists and objects give way to all
    // of these, and all give way to what stands after a brace where the store may have ended.
    const auto rank = [&](const Read& one) {
        return one.Member->Beyond ? -2
               : one.Nested
                   ? -1
                   : 2 * ((one.Member->Bracketed ? 0 : 2) + (one.Skipped > 0 ? 0 : 1)) + int(inOrder.contains(&one));
    };
    std::unordered_map<std::string, const Read*> kept;
    for (const Read& one : read)
        if (one.Whole && one.Value.is_object())
            for (const auto& [key, ignored] : one.Value.items())
                if (const auto [found, first] = kept.try_emplace(key, &one); !first && rank(one) > rank(*found->second))
                    found->second = &one;
    // A file that was cut lost what came after, even where its last member is whole.
    bool damaged = after != std::string_view::npos || !object.Closed || object.Doubled;
    Drops drops;
    for (const Read& one : read) {
        const auto& [member, value, refusal, whole, skipped, nested] = one;
        const auto name = [member] { return Quoted(NameOf(member->Text)); };
        const auto isKept = [&](const std::string& key) { return kept.at(key) == &one; };
        damaged |= !whole || refusal == JsonRefusal::NotJson || skipped > 0 || nested;
        if (nested) {
            KeepEach(value, isKept, drops);
            continue;
        }
        if (skipped > 0)
            drops.Name(
                [&] {
                    return fmt::format("held what is not JSON at {}, before {}", Where(text, member->Offset),
                                       Quoted(value.begin().key()));
                },
                false);
        if (!value.is_object() && !member->Text.starts_with('"'))
            drops.Name([&] { return fmt::format("held what is not JSON at {}", Where(text, member->Offset)); }, false);
        else if (!whole)
            drops.Name([&] {
                return member->LostEnd ? fmt::format("held a number under {} that a comma may have cut short", name())
                                       : fmt::format("ends within its last member, {}", name());
            });
        else if (refusal == JsonRefusal::NumberOutOfRange)
            drops.Name([&] {
                return fmt::format("held a number out of range under {}, where a number or text belongs", name());
            });
        else if (!value.is_object())
            drops.Name([&] {
                return fmt::format("held what is not JSON at {}, under {}", Where(text, member->Offset), name());
            });
        // The game names each member once, so a second of one name is damage, such as an older store's end.
        else if (!KeepEach(value, isKept, drops))
            damaged = true;
    }
    if (after != std::string_view::npos)
        Console::Warning(fmt::format("{} held more after its closing brace, at {}; that is left out.", File.string(),
                                     Where(text, after)));
    return damaged ? Salvage::Damaged : Salvage::Odd;
}

/// Writes what was read of a damaged file at once, so that the next start reads it whole, and keeps the file as it
/// was for whoever would mend it by hand, also where the store cannot be written: once, however many starts read it.
/// It is a second name for the file, which takes no room on a full disk and is whole or absent; or, where the folder
/// cannot hold one, a copy written as the store is.
void KeepAsideAndSave(std::string_view text, const std::string& problem) {
    const std::filesystem::path aside = AsideNameFor(File, text);
    std::error_code ignored;
    // A second name for a link would name the link, not the file that it points to.
    const bool linkable = is_regular_file(symlink_status(File, ignored));
    WriteError error;
    bool linked = false;
    if (!IsPresent(aside)) {
        if (linkable) {
            create_hard_link(File, aside, error.Code);
            linked = !error;
        }
        if (!linked)
            error = WriteFile(aside, text);
    }
    const std::string said =
        fmt::format("{} is damaged ({}); every member that can be read is kept", File.string(), problem);
    if (error)
        Console::Warning(fmt::format("{} for now, but the file as it was could not be kept aside ({}), and stays as it "
                                     "was until the game saves.",
                                     said, error.Code.message()));
    else if (!Prefs::Save()) {
        // Until the store is written again the two names are one file, which whatever writes the store in place would
        // change too, so the copy takes a file of its own where there is room.
        if (linked)
            static_cast<void>(WriteFile(aside, text));
        Console::Warning(fmt::format("{}, the file as it was is kept as {}, and it stays as it was until the game can "
                                     "save.",
                                     said, aside.filename().string()));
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
    OrderedJson stored;
    JsonParse parse = ParseOrderedJson(*read.Text, {JsonShape::Outer::Object, MostDepth}, stored);
    // A list is no store, but it may hold one, as a bracket before the store and one after it would make it; a store
    // whose opening brace became a bracket is no list, and a file that begins with a member's name has only lost its
    // brace.
    bool list = false;
    if (parse.Refusal == JsonRefusal::OtherShape) {
        OrderedJson listed;
        const JsonParse asList = ParseOrderedJson(*read.Text, {JsonShape::Outer::List, MostDepth}, listed);
        list = !asList.IsRefused();
        if (list && !NestedMembers({&listed}).empty()) {
            stored = std::move(listed);
            parse = {.LeftOut = asList.LeftOut, .Repeated = asList.Repeated};
        }
    }
    // Of a name met twice, the parse holds the later value alone, so such a store is read as one that is no JSON; the
    // members within a list are read one by one all the same.
    if (stored.is_array() || (stored.is_object() && parse.Repeated == 0)) {
        Drops drops;
        std::vector<const OrderedJson*> holders;
        if (stored.is_array())
            holders.push_back(&stored);
        else
            for (const auto& [name, value] : stored.get_ref<const OrderedJson::object_t&>()) {
                Keep(name, value, drops);
                if (HoldsAnything(value))
                    holders.push_back(&value);
            }
        const OrderedJson nested = NestedMembers(holders);
        KeepEach(
            nested, [](const std::string& key) { return !Values.contains(key); }, drops);
        // So that the next save leaves out what was dropped, and no later start reads it again.
        HasChanges = drops.Dropped() > 0 || !nested.empty();
        if (!nested.empty() || parse.LeftOut > 0)
            KeepAsideAndSave(*read.Text, "it holds members within a list or an object, where numbers and texts belong");
        return;
    }
    const Salvage salvage = list ? Salvage::Nothing : KeepEachMember(*read.Text);
    const std::string problem = parse.IsRefused() ? parse.Problem : "it names a member more than once";
    if (salvage == Salvage::Nothing)
        return SetAside(problem);
    HasChanges = true;
    if (salvage == Salvage::Damaged)
        KeepAsideAndSave(*read.Text, problem);
    else
        Save();
}
