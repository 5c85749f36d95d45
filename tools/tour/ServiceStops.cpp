#include "tour/ServiceStops.h"

#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/services/social/SocialManager.h"
#include "platform/ads/VideoCard.h"
#include "platform/gameservices/ServicesStore.h"

namespace {

void MakeAHistory() {
    ServicesStore store(Application::DataDir() / Config::Text("gameServices.file"));
    const std::string player = store.Account(Config::Text("gameServices.account")).Id;
    store.RaiseProgress(player, GPGSIds::achievement_my_first_crush, 100);
    store.RaiseProgress(player, GPGSIds::achievement_high_score_25, 100);
    store.RaiseProgress(player, GPGSIds::achievement_supreme_gifts, 40);

    const GPGSIds::Id board = SocialManager::BoardOf(Settings::Mode);
    store.RaiseScore(player, board, 160);
    int score = 260;
    for (const char* rival : {"Marisol", "Kenji", "Big Ollie", "Tumbleweed", "Anouk", "Pip", "Sam"})
        store.RaiseScore(store.Account(rival).Id, board, score -= 29);
}

} // namespace

std::function<void()> Tour::SignedIn(void (*open)()) {
    return [open] {
        MakeAHistory();
        GameServices::Get().SignIn([open](bool) { open(); });
    };
}

void Tour::PlayVideo() {
    Resources::Load<Template>(VideoCard::Path)->Instantiate();
}

void Tour::LeaveServices() {
    for (const char* name : {"Achievements", "Leaderboards", "CompeteMenu", "VideoCard"})
        if (SceneObject* screen = Scene::FindNamed(name))
            screen->Destroy();
    GameServices::Get().SignOut();
}
