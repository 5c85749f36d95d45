/*
 * Turns messages into bytes and back from a single description of each record: its `Fields` is
 * handed either a Writer or a Reader, whose call operators take each type of field. The Reader
 * checks ranges as it goes and gathers failures in one flag, which Read consults after the last
 * field. Texts obey the same cleaning rules in both directions. DecodeToPass and EncodeStamped
 * form a pair: the first finds out whether the bytes can be forwarded as they are, and the second
 * then copies the body instead of encoding it.
 */
#include "platform/multiplayer/wire/Codec.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Wire {
namespace {

/// Numbers take four bytes, low one first. A length, a count or the kind of a variant takes one.
class Writer {
public:
    Bytes Out;

    Writer& operator()(bool value) { return Byte(value); }
    // The unnamed arguments are the range that the Reader checks; they are accepted here so that
    // one `Fields` serves both. Nothing is checked on writing, so a value out of range is refused
    // only when it is read.
    Writer& operator()(int value, int = 0, int = 0) { return Word(std::uint32_t(value)); }
    Writer& operator()(float value) { return Word(std::bit_cast<std::uint32_t>(value)); }
    Writer& operator()(glm::vec3& value) { return (*this)(value.x)(value.y)(value.z); }

    Writer& operator()(std::string& text) {
        const std::string clean = CleanText(text);
        // The length fits its one byte because CleanText keeps to MaxTextBytes, which is 96.
        Byte(clean.size());
        Out.insert(Out.end(), clean.begin(), clean.end());
        return *this;
    }

    template <class T>
    Writer& operator()(std::vector<T>& items, int) {
        // The count has a single byte, so a list must hold at most 255 items.
        Byte(items.size());
        for (T& item : items)
            (*this)(item);
        return *this;
    }

    template <class... Kinds>
    Writer& operator()(std::variant<Kinds...>& choice) {
        Byte(choice.index());
        std::visit([this](auto& chosen) { (*this)(chosen); }, choice);
        return *this;
    }

    template <class Record>
    requires std::is_class_v<Record> Writer& operator()(Record& record) {
        record.Fields(*this);
        return *this;
    }

private:
    Writer& Byte(std::size_t value) {
        Out.push_back(std::uint8_t(value));
        return *this;
    }

    // Byte keeps the low eight bits of what it is given, so 0x01020304 goes out as 04 03 02 01.
    Writer& Word(std::uint32_t value) { return Byte(value).Byte(value >> 8).Byte(value >> 16).Byte(value >> 24); }
};

std::size_t CleanPart(std::string_view text, std::size_t& characters);

/// Once it has failed it stays failed and reads zeros, so a message is checked once, at its end.
class Reader {
public:
    /// One that `skims` only checks that each text stands clean, and leaves it empty.
    explicit Reader(ByteView bytes, bool skims = false) : Rest(bytes), Skims(skims) {}

    bool ReadAll() const { return !Failed && Rest.empty(); }
    /// Whether every text it read stood clean.
    bool AsItCame() const { return Untouched; }

    Reader& operator()(bool& value) {
        // A byte above 1 fails the read, so a bool has just one encoding for each value.
        value = Count(1);
        return *this;
    }

    Reader& operator()(int& value, int min = INT32_MIN, int max = INT32_MAX) {
        value = int(Word());
        // The value stays in place even when it is out of range; the flag makes Read drop the
        // whole message.
        return Require(value >= min && value <= max);
    }

    Reader& operator()(float& value) {
        value = std::bit_cast<float>(Word());
        return Require(std::isfinite(value) && std::abs(value) <= MaxNumber);
    }

    Reader& operator()(glm::vec3& value) { return (*this)(value.x)(value.y)(value.z); }

    Reader& operator()(std::string& text) {
        const ByteView bytes = Take(Count(UINT8_MAX));
        const std::string_view came(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (Skims) {
            std::size_t characters = 0;
            // A text that is too long also counts as unclean: with 33 plain letters, CleanPart
            // stops at 32, short of the end.
            Untouched = Untouched && CleanPart(came, characters) == came.size();
            return *this;
        }
        text = CleanText(came);
        // What is cleaned is only ever cut.
        Untouched = Untouched && text.size() == bytes.size();
        return *this;
    }

    template <class T>
    Reader& operator()(std::vector<T>& items, int max) {
        // The count is held to `max` before anything is allocated, and a failed count gives an
        // empty list.
        items.resize(Count(max));
        for (T& item : items)
            (*this)(item);
        return *this;
    }

    template <class... Kinds>
    Reader& operator()(std::variant<Kinds...>& choice) {
        // With three kinds, a byte of 3 fails. The fold below then constructs just the kind whose
        // place matches; after a failure that is the first one, filled with zeros.
        const std::size_t wanted = Count(sizeof...(Kinds) - 1);
        std::size_t index = 0;
        ((index++ == wanted ? void((*this)(choice.template emplace<Kinds>())) : void()), ...);
        return *this;
    }

    template <class Record>
    requires std::is_class_v<Record> Reader& operator()(Record& record) {
        record.Fields(*this);
        return *this;
    }

private:
    Reader& Require(bool condition) {
        Failed = Failed || !condition;
        return *this;
    }

    ByteView Take(std::size_t count) {
        // A failed take consumes nothing, and since the flag stays set, later ones return an empty
        // view as well.
        if (Require(count <= Rest.size()).Failed)
            return {};
        const ByteView taken = Rest.first(count);
        Rest = Rest.subspan(count);
        return taken;
    }

    std::size_t Count(std::size_t max) {
        const ByteView byte = Take(1);
        // A 0 can be a count that was read or a failure; only the flag tells them apart.
        return byte.empty() || Require(byte[0] <= max).Failed ? 0 : byte[0];
    }

    std::uint32_t Word() {
        const ByteView b = Take(4);
        // The top byte is made unsigned before its shift, as 0x80 shifted by 24 would reach the
        // sign bit of an int.
        return b.empty() ? 0 : b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t(b[3]) << 24;
    }

    ByteView Rest;
    bool Skims = false;
    bool Failed = false;
    bool Untouched = true;
};

template <class Message>
Bytes Write(Message& message) {
    constexpr std::size_t usualSize = 64;
    Writer writer;
    writer.Out.reserve(usualSize);
    writer(message);
    return std::move(writer.Out);
}

template <class Message>
std::optional<Message> Read(ByteView bytes, bool& asItCame, bool skims = false) {
    std::optional<Message> message(std::in_place);
    Reader reader(bytes, skims);
    // ReadAll also wants no bytes left over, so a good message with one byte too many is refused.
    if (!reader(*message).ReadAll())
        message.reset();
    asItCame = reader.AsItCame();
    return message;
}

/// The length of the well-formed character that `text` begins with, or 0.
std::size_t ReadCharacter(std::string_view text, char32_t& code) {
    const auto lead = std::uint8_t(text[0]);
    // The leading ones of the first byte give the length: none for a single byte, one for a
    // continuation byte, which cannot begin a character, and three for 0xE2. The text must not be
    // empty. E2 82 AC starts with code 2, then becomes 0x82, and ends as 0x20AC.
    const std::size_t length = std::countl_one(lead);
    code = lead & (0x7f >> length);
    if (length == 0)
        return 1;
    if (length == 1 || length > 4 || length > text.size())
        return 0;
    for (const char next : text.substr(1, length - 1)) {
        if ((next & 0xc0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3f);
    }
    // Refuses a character spelled in more bytes than it needs: C0 80 decodes to 0, which is below
    // the 0x80 that two bytes start from.
    constexpr char32_t leastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return code >= leastOfLength[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

/// Includes the line separators and the marks that reverse the text around them.
bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || (code >= 0x2028 && code <= 0x202e) ||
           (code >= 0x2066 && code <= 0x2069);
}

/// The bytes of the longest beginning of `text` that is clean as it stands, and its `characters`.
std::size_t CleanPart(std::string_view text, std::size_t& characters) {
    std::size_t at = 0;
    for (; at < text.size() && characters < MaxTextCharacters; ++characters) {
        char32_t code = 0;
        const std::size_t length = ReadCharacter(text.substr(at), code);
        // A character that would cross the byte limit is left out whole, never split: a text of
        // four-byte characters ends after 24 of them, at 96 bytes.
        if (length == 0 || IsControl(code) || at + length > MaxTextBytes)
            break;
        at += length;
    }
    return at;
}

} // namespace

Bytes Encode(ToRelay message) {
    return Write(message);
}

Bytes Encode(ToClient message) {
    return Write(message);
}

std::optional<ToRelay> DecodeToRelay(ByteView bytes) {
    bool asItCame = false;
    return Read<ToRelay>(bytes, asItCame);
}

std::optional<ToClient> DecodeToClient(ByteView bytes) {
    bool asItCame = false;
    return Read<ToClient>(bytes, asItCame);
}

std::optional<ToRelay> DecodeToPass(ByteView bytes, bool& asItCame) {
    // The kind's number is taken from the variant itself, so this list holds even if the order of
    // the kinds changes.
    const auto kind = [](auto message) { return std::uint8_t(ToRelay(message).index()); };
    static const std::uint8_t passed[] = {kind(Call{}), kind(Spawn{}), kind(Stream{})};
    if (!bytes.empty() && std::ranges::find(passed, bytes[0]) != std::end(passed)) {
        std::optional<ToRelay> message = Read<ToRelay>(bytes, asItCame, true);
        // An unreadable message is refused here. One that is readable but has an unclean text is
        // read a second time below, in full, since skimming left its texts empty.
        if (!message || asItCame)
            return message;
    }
    return Read<ToRelay>(bytes, asItCame);
}

template <class Message>
Bytes EncodeStamped(int sender, Message message, ByteView came, bool asItCame) {
    // An empty `came` has no body to copy, and its size less one would wrap around further down.
    if (!asItCame || came.empty())
        return Encode(ToClient(Stamped<Message>{sender, std::move(message)}));
    // Its own kind, the sender, and then the body as it came after the kind it had.
    static const std::size_t kind = ToClient(std::in_place_type<Stamped<Message>>).index();
    // Ten bytes that came make fourteen: the new kind at 0, the sender at 1 to 4, low byte first
    // as Word writes it, and the nine bytes of the body from 5 on.
    Bytes bytes(came.size() + sizeof(std::uint32_t));
    bytes[0] = std::uint8_t(kind);
    for (std::size_t at = 0; at < sizeof(std::uint32_t); ++at)
        bytes[1 + at] = std::uint8_t(std::uint32_t(sender) >> (8 * at));
    std::memcpy(bytes.data() + 1 + sizeof(std::uint32_t), came.data() + 1, came.size() - 1);
    return bytes;
}

// The template's body is visible only here, so each type of message that other files stamp needs
// its line, or they will not link.
template Bytes EncodeStamped(int, Call, ByteView, bool);
template Bytes EncodeStamped(int, Spawn, ByteView, bool);
template Bytes EncodeStamped(int, Despawn, ByteView, bool);
template Bytes EncodeStamped(int, Stream, ByteView, bool);
template Bytes EncodeStamped(int, Rename, ByteView, bool);

std::string CleanText(std::string_view text) {
    // Most texts are clean as they stand, and are taken whole.
    std::size_t characters = 0;
    std::string clean(text.substr(0, CleanPart(text, characters)));
    // Goes on from where the clean part ended, keeping its count of characters, but now leaves out
    // what is bad instead of stopping at it.
    for (text.remove_prefix(clean.size()); !text.empty() && characters < MaxTextCharacters;) {
        char32_t code = 0;
        const std::size_t length = ReadCharacter(text, code);
        if (length > 0 && !IsControl(code)) {
            // Stops for good at the first character that does not fit; a shorter one further on is
            // not pulled forward to fill the space.
            if (clean.size() + length > MaxTextBytes)
                break;
            clean += text.substr(0, length);
            ++characters;
        }
        // A malformed byte is dropped alone, so that what follows is tried afresh: FF 41 leaves
        // "A".
        text.remove_prefix(length > 0 ? length : 1);
    }
    return clean;
}

} // namespace Wire
