/*
 * Opens the screens of the game services one after another by firing the game's own events, and
 * pictures them. MakeAHistory first fills the leaderboard and the achievements, so that those
 * screens have something to show. Picture closes a screen after its shot, which leaves the way
 * free for the next. In between, a short run is played and ended by a forced knockout, and the
 * rest of the screens follow it.
 */
#include "Studio.h"
#include "Subject.h"
#include "engine/core/Config.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/TextInput.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/player/Player.h"
#include "game/menus/MainCanvas.h"
#include "game/rewards/avatars/PlayBuy.h"
#include "game/services/social/SocialManager.h"
#include "platform/ads/VideoCard.h"
#include "platform/gameservices/ServicesStore.h"

namespace {

/// Signs in, with a few achievements under way and a few rivals on the board.
void MakeAHistory(Studio& studio) {
    ServicesStore store(Application::DataDir() / Config::Text("gameServices.file"));
    // The score is lowered before it is used: the first name gets 231, the next 202, and the
    // eighth 28.
    int score = 260;
    for (const char* name : {"Marisol", "Kenji", "Big Ollie", "Player", "Tumbleweed", "Anouk", "Pip", "Sam"})
        store.RaiseScore(store.Account(name).Id, GPGSIds::leaderboard_endless_mode__high_score, score -= 29);

    GameServices& services = GameServices::Get();
    services.SignIn([](bool) {});
    // Gives the sign-in a moment to go through before progress is reported.
    studio.RunFrames(2);
    services.ReportProgress(GPGSIds::achievement_my_first_crush, 100, [](bool) {});
    services.ReportProgress(GPGSIds::achievement_high_score_25, 100, [](bool) {});
    // Left at 40, where the two above reach 100, so that an unfinished achievement is seen as
    // well.
    services.ReportProgress(GPGSIds::achievement_supreme_gifts, 40, [](bool) {});
}

void Close(Studio& studio, std::string_view name) {
    // A screen that is not there is passed over, and the frame still runs.
    if (SceneObject* screen = Scene::FindNamed(name))
        screen->Destroy();
    studio.RunFrames();
}

/// Pictures the screen that was just opened, and closes it.
void Picture(Studio& studio, std::string_view name, float seconds = 1) {
    // Time runs and the screen is closed even if its picture is not wanted, so the later screens
    // meet the same game whatever was asked for. The name must be that of the screen's object,
    // since Close looks it up by it.
    studio.RunSeconds(seconds);
    if (studio.Wants(name))
        studio.Save(name, studio.Screenshot());
    Close(studio, name);
}

void Shoot(Studio& studio) {
    Scene::Load("Main");
    studio.RunSeconds(1);
    EventManager::FireMode(ModeEventArgs(GameMode::Endless));
    MakeAHistory(studio);
    EventManager::FireCloudSave();
    Picture(studio, "CloudSave");
    EventManager::FireFeedback(FeedbackEventArgs(FeedbackState::Open));
    // The field belongs to the feedback screen, so it can be found only once the event above has
    // opened it.
    Scene::FindNamed("IptSumm")->Get<TextInput>()->Value = "More pandas, please";
    Picture(studio, "FeedbackMenu");
    Resources::Load<Template>(VideoCard::Path)->Instantiate();
    Picture(studio, "VideoCard", 3.7f);

    Scene::Find<PlayBuy>()->ClkPlayBuy();
    // Waits second by second until play begins, for 30 s at most.
    for (int second = 0; second < 30 && !MainCanvas::IsGameplay(); ++second)
        studio.RunSeconds(1);
    // Clears away the message that may lie over the start of the run.
    Close(studio, "ModalMsgMenu");
    studio.RunSeconds(1);
    Player::ForceKnockout("Gallery");
    // Gives the knockout up to 30 s to play out before the next screen is opened.
    for (int second = 0; second < 30 && MainCanvas::IsAction(); ++second)
        studio.RunSeconds(1);

    EventManager::FireCompete();
    Picture(studio, "CompeteMenu");
    SocialManager::ShowAchievementsUI();
    Picture(studio, "Achievements");
    SocialManager::ShowLeaderboardUI();
    Picture(studio, "Leaderboards");
    EventManager::FireShare();
    Picture(studio, "ShareMenu", 4);
}

const Subject Services("services", "The screens of the game services, videos, sharing and feedback", Shoot);

} // namespace
