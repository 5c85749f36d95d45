/*
 * Two button handlers drive the demo: one counts the level up and shows it, the other moves Loc to
 * the next language in enum order.
 */
#include "BrambleFramework/demos/text/LocDemo.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/logging/LogWrap.h"

#include <algorithm>

namespace {

constexpr int LastLevel = 3;

} // namespace

void LocDemo::OnCreate() {
    LocLevel->SetVars({LevelId});
}

void LocDemo::BtnLevelInc() {
    // From 3 the count becomes 4, past LastLevel, so the win text shows. The reset to 0 makes the
    // next press show level 1.
    if (++LevelId <= LastLevel)
        return LocLevel->SetKeyVars(KeyLevel, {LevelId});
    LocLevel->SetKey(KeyLevelWin);
    LevelId = 0;
}

void LocDemo::BtnLang() {
    const std::vector<Language> languages = EnumValues<Language>();
    const auto current = std::ranges::find(languages, Loc::GetLanguage());
    if (current == languages.end())
        return LogWrap::LogErrorFormat("Invalid array index {0} for language {1}", -1, Loc::GetLanguage());
    const Language next = current + 1 == languages.end() ? languages.front() : *(current + 1);
    Loc::SetLanguage(next);
    LogWrap::LogFormat(LogCat::Bramble, "Switched to language {0}", next);
}
