/*
 * Adds the equipped state to a plain balance. `UseShield` follows the shield event and is used up
 * by OnPlay, which pays for the shield from the stock.
 */
#include "game/foundation/currency/Shields.h"

#include "BrambleFramework/audio/AudioWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/rewards/avatars/Avatars.h"

int Shields::Mult() {
    return Avatars::IsUnlockOwned(Avatars::FairyIdx) ? 2 : 1;
}

void Shields::Add(int num) {
    // Has to look at the stock before the new shields are added, or it could never be empty. A
    // stock that isn't empty keeps the player's choice, so a shield put away stays away.
    if (num > 0 && Total == 0) {
        // A shield picked up during a run is for the next one, so nobody is told.
        if (Scene::FindWithTag(Tags::Player))
            UseShield = true;
        else
            EventManager::FireShield(ShieldEventArgs(true));
    }
    Stock.Add(num);
}

void Shields::PlayEquip(bool play) {
    if (play && AudEquip)
        AudioWrap::Play(AudCat::Sfx, AudEquip, AudEquip->Clip);
    else
        AudioWrap::Stop(AudEquip);
}

void Shields::OnCreate() {
    Total = Get();
    UseShield = Total > 0;
    Stock.Label = Owner().Get<Text>();
    Stock.Pulse = TwnShieldsLink;
    AudEquip = Owner().Get<AudioSource>();
}

void Shields::OnEnable() {
    Listen(EventManager::OnShield, &Shields::OnShield);
    Listen(EventManager::OnPlay, &Shields::OnPlay);
}

void Shields::OnShield(const ShieldEventArgs& e) {
    UseShield = e.Active;
}

void Shields::OnPlay() {
    PlayEquip(false);
    // Pays first and checks for an empty stock after: the last shield takes the total from 1 to 0,
    // which also clears the flag.
    if (UseShield && Total > 0)
        Subtract(1);
    if (Total == 0)
        UseShield = false;
}
