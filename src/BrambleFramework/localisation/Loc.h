#pragma once

#include "BrambleFramework/localisation/Language.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"

/// The values for a text's numbered placeholders.
using LocVars = std::vector<FormatArg>;

/// Turns keys into the texts of the chosen language. A lookup never fails: it logs the problem and gives `NotFound`.
class Loc {
public:
    static constexpr std::string_view LocRscPath = "LocTable";
    static constexpr std::string_view LocSmpPath = "LocSample"; ///< Stands in for a missing table.
    static constexpr std::string_view PlayerPrefKey = "Loc";
    static constexpr std::string_view NotFound = "N/A";
    static constexpr Language LangFailsafe = Language::enUS;

    static inline Event<> OnLanguageChange;

    /// Reads the table and restores the language; at the first launch that is the system's.
    static void Init();
    /// Runs `Init` unless it has run. Every lookup does this first.
    static void EnsureInit();

    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, Language lang);
    /// As in `Loc::Get("Level", {number})`.
    static std::string Get(std::string_view key, const LocVars& vars);
    static std::string Get(std::string_view key, Language lang, const LocVars& vars);

    static Language GetLanguage() { return Lang; }
    /// Also stores the choice and fires `OnLanguageChange`.
    static void SetLanguage(Language lang);
    /// The language that a stored number stands for. For any other number the system's language is set.
    static Language ConvertLangCode(int langCode);

    /// The offered language that suits the system's, or else the fail-safe one.
    static Language GetSystem();
    /// The same for an ISO 639-1 code.
    static Language GetSystem(std::string_view sysLang);
    /// Whether the game offers it.
    static bool IsValidLang(Language lang);

    static bool IsRightToLeft() { return IsRightToLeft(Lang); }
    static bool IsRightToLeft(Language lang) { return lang == Language::arSA; }
    static std::string GetLangAsString(Language lang) { return ToString(lang); }
    static std::string LangString() { return GetLangAsString(Lang); }

private:
    static inline Language Lang = LangFailsafe;
};
