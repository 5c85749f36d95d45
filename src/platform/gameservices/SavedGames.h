#pragma once

#include "engine/core/NamedEnum.h"

#include <functional>

NAMED_ENUM(SavedGameStatus, Success, AuthenticationError, BadInputError, Conflict, InternalError);

/// An opened saved game. One that was never written opens too, and reads as empty.
struct SavedGameMetadata {
    std::string Name;
    std::int64_t PlayedSeconds = 0;
    std::optional<std::string> Description;
    std::optional<std::string> CoverImageUrl;
    std::int64_t Revision = 0; ///< How often it had been written when it was opened.
};

/// What a commit changes besides the data. What is left empty stays as it is.
struct SavedGameUpdate {
    std::int64_t PlayedSeconds = 0;
    std::optional<std::string> Description;
    std::optional<std::vector<std::uint8_t>> CoverPng;
};

/// The signed-in player's saved games, the same on all of that player's devices.
class SavedGames {
public:
    using Data = std::vector<std::uint8_t>;
    using Described = std::function<void(SavedGameStatus, SavedGameMetadata)>;

    virtual ~SavedGames() = default;

    /// From the cache or the network, whichever the service has.
    virtual void Open(std::string name, Described opened) = 0;
    virtual void Read(SavedGameMetadata game, std::function<void(SavedGameStatus, Data)> read) = 0;
    /// If another device has written since `game` was opened, the version with the longest played time is kept; when
    /// that is the other one, the status is `Conflict`.
    virtual void Commit(SavedGameMetadata game, SavedGameUpdate update, Data data, Described written) = 0;
    virtual void Delete(SavedGameMetadata game) = 0;
};
