/*
 * Works through a queue of small jobs that load course templates or build a screen once and throw
 * it away. A late frame compares the active theme with the one last planned for, refills the queue
 * if they differ, and then runs what is due.
 */
#include "content/scenes/WarmUp.h"

#include "content/screens/Screens.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "game/rewards/avatars/Avatars.h"

namespace {

constexpr float SettlingTime = 1;
constexpr std::array RunScreens{"PlayLoad",   "IntroMenu",    "GameMenu",  "ModalMsgMenu", "PauseMenu", "KnockoutMenu",
                                "ReviveMenu", "GameOverMenu", "Incentive", "ShareMenu",    "CoinShower"};

/// Below an inactive object a screen is built, which paints its sprites, but none of its components comes to life.
void BuildUnseen(const char* screen) {
    SceneObject& wings = SceneObject::Create("Wings");
    wings.SetActive(false);
    LoadScreen(screen)->Instantiate(&wings);
    wings.Destroy();
}

} // namespace

void WarmUp::OnLateFrame() {
    // Read before Plan sets the theme; afterwards the first round could not be told from a later
    // one.
    const bool loading = !Planned;
    if (const ThemeRsc theme = Avatars::GetActiveDefinition().Theme; theme != Planned)
        Plan(theme);

    // The first queue is emptied within one frame. If the theme changes at second 10, jobs start
    // after second 11, one a frame.
    if (loading) {
        while (!Jobs.empty())
            RunNextJob();
    } else if (!Jobs.empty() && Time::UnscaledNow() > PlannedAt + SettlingTime) {
        RunNextJob();
    }
}

void WarmUp::Plan(ThemeRsc theme) {
    Planned = theme;
    PlannedAt = Time::UnscaledNow();
    // Drops what is left for the previous theme.
    Jobs.clear();
    const auto loadAll = [&](const auto& kinds) {
        // Two paths for a kind: its plain name, and that name with the theme appended.
        for (const auto kind : kinds)
            for (const std::string& path : {ResourceNames::Get(kind), ResourceNames::Get(kind) + ToString(theme)})
                Jobs.emplace_back([path] { Resources::Load<Template>(path); });
    };
    loadAll(EnumValues<ChunkRsc>());
    loadAll(EnumValues<ObstacleRsc>());
    for (const char* screen : RunScreens)
        Jobs.emplace_back([screen] { BuildUnseen(screen); });
}

void WarmUp::RunNextJob() {
    Jobs.front()();
    Jobs.pop_front();
}
