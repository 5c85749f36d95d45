/*
 * Brings up the game's systems once, in a fixed order: seeding and stored statistics first, then
 * the mode and options, then the managers for effects, rewards, sound, sharing and player control.
 * The login bonus is checked after all of them have started.
 */
#include "BrambleFramework/localisation/Loc.h"
#include "BrambleFramework/util/Seeding.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/challenge/Challenge.h"
#include "game/foundation/Settings.h"
#include "game/foundation/Stats.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/PlayerControl.h"
#include "game/menus/audio/AudioBank.h"
#include "game/rewards/LoginBonus.h"
#include "game/rewards/avatars/AvatarPuppet.h"
#include "game/rewards/avatars/Avatars.h"
#include "game/rewards/quests/QuestTracker.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Notify.h"
#include "game/services/sharing/Giphy.h"
#include "game/services/social/SocialManager.h"

#include <utility>

// The managers subscribe as they start, so this order is also the order in which every event reaches them.
void Settings::Init() {
    // The flag is set before the work begins, so even a call made during start-up returns at once.
    if (std::exchange(Initialised, true))
        return;

    Util::SeedEngine();
    SysRand = Util::SysRand();
    Stats::OnLaunch();
    Challenge::Init();

    GetMode();
    // `Challenge::Init` has already subscribed its `Reset`, so on a restart the level cursor is
    // moved back before `Save` runs.
    EventManager::OnRestart.Subscribe(&Save);
    EventManager::OnMode.Subscribe(&SetMode);

    AnalyticsManager::Init();
    Loc::Init();
    Notify::Init();
    RestoreOptions();

    GetServerTime();
    EventManager::OnQuit.Subscribe(&OnQuit);

    Vfx::Init();
    AvatarPuppet::Init();
    Avatars::Init();
    QuestTracker::Init();
    AudioBank::Init();
    Giphy::Init();
    SocialManager::Init();
    PlayerControl::Init();

    Input::GyroscopeEnabled = false;
    LoginBonus::CheckCurrentStartup();
    // Other platforms keep the frame rate they already have.
    if (Application::Platform() == Device::IPhone)
        Application::TargetFrameRate = 60;
}
