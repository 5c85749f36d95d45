/*
 * Makes the title screen's button a play button for an owned avatar and a padlock for any other,
 * refreshed by the avatar event. A click shows a message, asks for an ante or starts the run.
 * Starting is a routine that spreads its steps over several frames, and other objects follow it
 * through the events it fires.
 */
#include "game/rewards/avatars/PlayBuy.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/player/PlayerIntro.h"
#include "game/menus/title/MainMenu.h"
#include "game/rewards/avatars/AvatarPanel.h"
#include "game/rewards/avatars/Avatars.h"
#include "platform/multiplayer/Multiplayer.h"

void PlayBuy::OnCreate() {
    BtnPlay = Owner().Get<Button>();
}

void PlayBuy::OnEnable() {
    Listen(EventManager::OnAvatar, &PlayBuy::Refresh);
}

void PlayBuy::Refresh(const AvatarEventArgs& e) {
    Play = BtnPlay->Interactable = e.Owned;
    ImgPlay->Source = e.Owned ? SprPlay : SprPadlock;
    ImgPlay->SetEnabled(true);
    if (e.Owned)
        ImgDisabled->SetEnabled(false);
    else
        AddDisabledState();
}

void PlayBuy::AddDisabledState() {
    ImgDisabled->Source = SprDisabled;
    ImgDisabled->SetEnabled(true);
}

void PlayBuy::ClkPlayBuy() {
    // `Starting` is not reset in this class, so further clicks while the run loads do not begin a
    // second one.
    if (!Play || Starting)
        return;
    if (Settings::Mode == GameMode::Challenge && Challenge::Completed())
        EventManager::FireModalMsg(ModalMsgEventArgs(true, "ChWin", "ChEnd", ModalMsgId::None));
    else if (Settings::Mode == GameMode::Versus && !Multiplayer::InRoom())
        EventManager::FireAnte();
    else
        StartRoutine(Load());
}

Routine PlayBuy::Load() {
    Starting = true;
    // This event locks the avatar row, so the selection cannot change before `ConfigureAvatar`
    // takes the middle puppet a frame later.
    EventManager::FirePrePlay();
    // The loading overlay is drawn once before the slow step.
    co_await NextFrame();

    PnlAvatars->ConfigureAvatar();
    ResourceNames::Preload(Avatars::GetActiveDefinition().Theme);
    co_await NextFrame();

    // `AvatarPanel` stores the selection on this event.
    EventManager::FirePlay();
    // The intro is passed over in versus mode and once it has been played.
    if (PlayerIntro::Played || Settings::Mode == GameMode::Versus)
        EventManager::FireGame();
    else
        EventManager::FireIntro();
    EventManager::FirePostPlay();
    PnlMainMenu->Deactivate();
}
