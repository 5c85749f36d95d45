/*
 * Shows both names, then counts the stakes down and the pot up in step, with a coin sound at each
 * step. Both sides can run this animation, but only the master's sends the start, with the seed
 * for the match. The game event then switches the menu off and tweens it out.
 */
#include "game/modes/versus/MatchedMenu.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "BrambleFramework/util/Seeding.h"
#include "engine/scene/Scene.h"
#include "engine/text/Isolation.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/menus/audio/AudioBank.h"
#include "game/modes/versus/Versus.h"
#include "game/services/social/SocialManager.h"
#include "platform/multiplayer/Multiplayer.h"

void MatchedMenu::OnCreate() {
    Vs = Scene::FindWithTag<Versus>(Tags::Versus);
    // One that the master shares out of turn would never close.
    if (Versus::Active() && !Vs->IsMatched())
        return Owner().Destroy();

    // Its place and turn came from the other game, and mean nothing on a canvas.
    Owner().SetPose({}, NoRotation);
    // Keeping the local pose leaves the menu at the zero position just set, now relative to the
    // canvas.
    Owner().SetParent(Scene::FindWithTag(Tags::MainCanvas), SceneObject::Keep::Local);
    if (SceneObject* matching = Scene::FindWithTag(Tags::MatchingMenu))
        matching->Destroy();

    TxtNameP1->Value = Isolated(SocialManager::GetUsername());
    TxtNameP2->Value = Isolated(Versus::GetOpponentName());
    ShowStakes(0);
    TwnCol = Owner().Get<TweenCollection>();
    AudCoin = AudioWrap::AddSource(Owner(), AudioBank::Get->GrpUI);
}

void MatchedMenu::OnEnable() {
    Listen(EventManager::OnGame, &MatchedMenu::Deactivate);
    Listen(Multiplayer::OnDisconnected, &MatchedMenu::OnDisconnected);
}

Routine MatchedMenu::FillPot() {
    co_await Seconds(0.5);
    // The steps run from 0 to 0.999, which makes 31 coins. The share never reaches 1 in the loop,
    // and a pot of 200 would stop at 199, hence the final call after it.
    for (float elapsed = 0; elapsed < AnimAnteTime; elapsed += AnteInterval) {
        ShowStakes(elapsed / AnimAnteTime);
        AudioWrap::PlayOneShot(AudCat::Sfx, AudCoin, Random::Cosmetic().Pick(ClpCoin));
        co_await Seconds(AnteInterval);
    }
    ShowStakes(1);
    co_await Seconds(1);
    if (Multiplayer::IsMasterClient())
        Vs->SendStartGame(Util::SeedGet());
}

// With a stake of 100 and a pot of 200, a share of 0.25 shows 75 on each side and 50 in the pot.
// Fractions are cut off.
void MatchedMenu::ShowStakes(float moved) {
    TxtAnteP1->Value = TxtAnteP2->Value = std::to_string(int((1 - moved) * float(Versus::CurrAnte)));
    TxtPot->Value = std::to_string(int(moved * float(Versus::CurrPot())));
}

void MatchedMenu::Deactivate() {
    SetEnabled(false);
    // Empty if OnCreate gave up early, before the collection was fetched.
    if (TwnCol)
        TwnCol->RunTweenOuts();
}

void MatchedMenu::OnDisconnected() {
    LogWrap::LogError("The connection was lost as the match was about to start");
}
