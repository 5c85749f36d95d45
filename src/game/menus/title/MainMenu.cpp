/*
 * Shows the current mode and avatar, and keeps them current through events. OnStart fills
 * everything in once from the stored state; after that a mode event redraws the mode button, an
 * avatar event picks the info or promotion button, and a reward event updates the promotion count.
 * Clicks only fire events, leaving the other menus to their listeners.
 */
#include "game/menus/title/MainMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/score/Score.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/promo/Promo.h"

void MainMenu::OnCreate() {
    CamMain = Scene::FindWithTag<Camera>(Tags::MainCamera);
}

void MainMenu::OnEnable() {
    Listen(EventManager::OnAvatar, &MainMenu::OnAvatar);
    Listen(EventManager::OnMode, &MainMenu::OnMode);
    Listen(EventManager::OnReward, &MainMenu::OnReward);
}

void MainMenu::OnStart() {
    SetMode(Settings::Mode);
    RefreshContextButtons(Avatars::GetActiveDefinition());
}

void MainMenu::OnFrame() {
    // Decided in each frame, so turning the screen moves the title. An aspect of exactly 1, or no
    // camera, counts as portrait.
    TfmTitle->AnchoredPosition.y = CamMain && CamMain->Aspect() > 1 ? TitleLandY : TitlePortY;
}

void MainMenu::ClkMode() {
    EventManager::FireModeMenu();
}

void MainMenu::ClkFanout() {
    EventManager::FireFanout();
}

void MainMenu::ClkInfo() {
    EventManager::FireAvatarInfo();
}

void MainMenu::ClkPromo() {
    // Passes every promotion item, not only the unrewarded ones that the badge counts.
    EventManager::FirePromo(PromoEventArgs(EnumValues<PromoItem>()));
}

void MainMenu::OnAvatar(const AvatarEventArgs& e) {
    // The definition is dereferenced untested, so whoever fires the event must supply one.
    RefreshContextButtons(*e.Definition);
}

void MainMenu::OnMode(const ModeEventArgs& e) {
    SetMode(e.Mode);
}

void MainMenu::OnReward(const RewardEventArgs& e) {
    // Rewards from other sources do not change the count.
    if (e.Source == Promo::RewardKey)
        RefreshPromoCount();
}

// Each case returns, so the error is logged only for a mode without a case, and the button then
// keeps its former look. A new mode needs a case here, with its icon and name key.
void MainMenu::SetMode(GameMode mode) {
    switch (mode) {
    case GameMode::Endless:
        return ShowMode(mode, SprEndless, "ModeEn");
    case GameMode::Challenge:
        return ShowMode(mode, SprChallenge, "ModeCh");
    case GameMode::Versus:
        return ShowMode(mode, SprVersus, "ModeVs");
    case GameMode::Scream:
        return ShowMode(mode, SprScream, "ModeSc");
    case GameMode::Royale:
        return ShowMode(mode, SprRoyale, "ModeRo");
    }
    LogWrap::LogErrorFormat("Unhandled mode in main menu mode select button: {0}", mode);
}

void MainMenu::ShowMode(GameMode mode, const SpritePtr& icon, const char* nameKey) {
    ImgMode->Source = icon;
    LocModeName->SetKey(nameKey);
    // Challenge has a level to show in place of a high score.
    if (mode == GameMode::Challenge)
        LocMode->SetKeyVars("ChLevel", {Challenge::GetProgress()});
    else
        LocMode->SetKeyVars("HighScore", {Score::GetHighScore(mode)});
}

void MainMenu::RefreshContextButtons(const AvatarDef& definition) {
    BtnInfo->Owner().SetActive(!definition.Info.empty());
    // At most one of the two buttons shows: an empty info text hides the info button and lets the
    // promotions appear, provided they are ready.
    BtnPromo->Owner().SetActive(definition.Info.empty() && Promo::IsReady());
    // The count may have changed while the button was hidden.
    RefreshPromoCount();
}

void MainMenu::RefreshPromoCount() {
    // A hidden button is skipped, which is why RefreshContextButtons sets the visibility before it
    // calls this.
    if (!BtnPromo->Owner().IsActive())
        return;
    const int count = Promo::GetUnrewardedCount();
    // A count of 3 shows "3"; 0 leaves the label blank.
    TxtPromo->Value = count > 0 ? std::to_string(count) : "";
}

void MainMenu::Deactivate() {
    Owner().Destroy();
}
