/*
 * Builds the whole text once, as the menu is created, from static totals and the best result of
 * each listed mode, so a total that changes while the menu is open does not show.
 */
#include "game/menus/title/StatsMenu.h"

#include "BrambleFramework/localisation/Loc.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Stats.h"
#include "game/gameplay/score/Score.h"

#include <fmt/format.h>

namespace {

// The result first fills the placeholder of its own text, and that finished text then follows the
// mode's name and a dash.
std::string ModeLine(std::string_view modeKey, std::string_view resultKey, const FormatArg& result) {
    return Format("{0} - {1}", Loc::Get(modeKey), Loc::Get(resultKey, {result}));
}

} // namespace

void StatsMenu::OnCreate() {
    BackMenu::OnCreate();
    // Each entry becomes one line on screen, in this order. The cast of the total time drops any
    // fraction: 61.9 would show as 61.
    const std::string lines[] = {
        Loc::Get("QJump", {Stats::TotalJump}),
        Loc::Get("QKO", {Stats::TotalKO}),
        Loc::Get("RewQ", {Stats::TotalQuest}),
        Loc::Get("Rew", {Stats::TotalReward()}),
        Loc::Get("QRun", {Stats::TotalRun}),
        Loc::Get("QSurvive", {std::int64_t(Stats::TotalTime)}),
        Loc::Get("VsWins", {Stats::TotalVsWin}),
        Loc::Get("QVictory", {Stats::TotalVictory}),
        ModeLine("ModeEn", "HighScore", Score::GetHighScore(GameMode::Endless)),
        ModeLine("ModeSc", "HighScore", Score::GetHighScore(GameMode::Scream)),
        ModeLine("ModeVs", "HighScore", Score::GetHighScore(GameMode::Versus)),
        ModeLine("ModeCh", "ChLevel", Challenge::GetProgress()),
    };
    TxtStats->Value = fmt::format("{}", fmt::join(lines, "\n"));
}

void StatsMenu::Deactivate() {
    Owner().Destroy();
}
