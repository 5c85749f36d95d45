/*
 * Hangs the panel under the game-over screen and asks SocialManager for the scores around the
 * player, whose text replaces the placeholder once it arrives.
 */
#include "game/services/social/CompeteMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Settings.h"
#include "game/gameplay/Layers.h"
#include "game/services/social/SocialManager.h"

bool CompeteMenu::IsAvailable() {
    if (!SocialManager::IsSupported() || !SocialManager::IsAuth())
        return false;
    // A failed first draw falls through to the second, so Challenge mode gets 0.8 + 0.2 * 0.5 =
    // 0.9 where the others get 0.5.
    if (Settings::Mode == GameMode::Challenge && Random::Shared().Value() < 0.8f)
        return true;
    return Random::Shared().Value() < 0.5f;
}

void CompeteMenu::OnStart() {
    SetParent();
    // Owner() goes along because LoadCompetitors tests it before it calls back into `this`.
    SocialManager::LoadCompetitors(Owner(), [this](const std::string& list) { SetCompetitors(list); });
}

void CompeteMenu::SetParent() {
    if (SceneObject* gameOver = Scene::FindWithTag(Tags::GameOver)) {
        Owner().SetParent(gameOver, SceneObject::Keep::Local);
    } else {
        LogWrap::LogError("Could not find parent menu for Compete Menu");
        Owner().Destroy();
    }
}

void CompeteMenu::SetCompetitors(const std::string& list) {
    if (LocCompetitors)
        LocCompetitors->Remove();
    TxtCompetitors->Value = list;
    // A row keeps to its line however long the name in it: the rank and score stay beside their name.
    TxtCompetitors->Ellipsis = true;
}
