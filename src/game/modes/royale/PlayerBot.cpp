/*
 * Init builds a rival on a bare model in a fixed order: identity and definition, then body and
 * collider, then the components that animate it.
 */
#include "game/modes/royale/PlayerBot.h"

#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/Vfx.h"
#include "game/gameplay/player/Player.h"
#include "game/modes/royale/BotMovement.h"
#include "game/modes/royale/BotRagdoll.h"
#include "game/modes/versus/ObstaclesVs.h"
#include "game/rewards/avatars/Avatars.h"

#include <fmt/format.h>

void PlayerBot::Init(int avatarIdx, Player& plr) {
    SceneObject& bot = Owner();
    bot.Tag = Tags::PlrBot;
    // The counter is static and is not set back between runs, so names do not repeat.
    bot.Name = fmt::format("PlayerBot{}", BotId++);
    Definition = &Avatars::GetDefinition(avatarIdx);

    bot.Add<RigidBody>();
    bot.Add<CapsuleCollider>();
    Player::InitPhysics(bot);
    // The negative range puts the rival one to three units behind the player, so that rivals do
    // not all start from one spot.
    bot.SetPosition(plr.Owner().Position() + Axis::Right * Random::Shared().Range(-3.f, -1.f));

    bot.Add<ObstaclesVs::PlayerAudio>();
    bot.Add<ObstaclesBot::PlayerMovement>();
    bot.Add<ObstaclesBot::PlayerRagdoll>();
    Initialised = true;
}

void PlayerBot::SetShield(bool enable) {
    ShowShieldBubble(ShieldObj, Owner(), enable);
}
