#pragma once

#include "BrambleFramework/crypto/Base64.h"
#include "BrambleFramework/localisation/Language.h"
#include "engine/resources/Asset.h"

#include <array>

/// The framework's settings: a switch for each log category, the key of stored values, and the languages on offer.
class BrambleSettings : public Asset {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IVSize = 16;

    bool DbgAudio = false;
    bool DbgCapture = false;
    bool DbgBramble = false;
    bool DbgEditor = true;
    bool DbgGame = true;
    bool DbgInput = false;
    bool DbgPropAnim = false;
    bool DbgTime = false;
    bool DbgTween = false;
    bool DbgWeb = false;
    Bytes Key; ///< Of the stored-value cipher; another key makes all stored progress unreadable.
    Bytes IV;
    std::vector<Language> Langs{Language::enUS};

    struct Switch {
        std::string_view Name;
        bool BrambleSettings::*Field;
    };
    /// In the order of `LogCat`.
    static const std::array<Switch, 10> Switches;

    void SetLogging(bool on);
    /// Leaves only `DbgEditor` and `DbgGame` on.
    void SetLoggingDefault();
};
