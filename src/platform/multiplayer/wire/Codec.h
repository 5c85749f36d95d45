#pragma once

#include "platform/multiplayer/wire/Messages.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Wire {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline constexpr std::size_t MaxTextCharacters = 32;
inline constexpr std::size_t MaxTextBytes = 96;

Bytes Encode(ToRelay message);
Bytes Encode(ToClient message);

/// Nothing for bytes that are not exactly one message with every field in its range.
std::optional<ToRelay> DecodeToRelay(ByteView bytes);
std::optional<ToClient> DecodeToClient(ByteView bytes);
/// As `DecodeToRelay`, and whether every text stood clean as it came, so that the message encodes again as `bytes`.
/// Where it did, the texts of a message that the relay only passes on (a call, a spawn or a stream) are checked but
/// left empty: it is passed on as it came (`EncodeStamped`).
std::optional<ToRelay> DecodeToPass(ByteView bytes, bool& asItCame);

/// A player's message, which came as `came`, stamped with its sender for the others: the same as encoding the
/// `Stamped` message, but what came as it is to be written is taken as it stands, and not written anew.
template <class Message>
Bytes EncodeStamped(int sender, Message message, ByteView came, bool asItCame);

/// What is left of a text on the wire: well-formed UTF-8 without control characters, cut to the limits above.
std::string CleanText(std::string_view text);

} // namespace Wire
