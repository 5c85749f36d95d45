/*
 * Keeps the rivals of a Royale run: a routine spawns them while the game is on, the knockout event
 * removes them one by one, and a restart clears the rest. Bots holds the living ones and
 * BotsSpawned counts the whole run.
 */
#include "game/modes/royale/BotManager.h"

#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "game/foundation/Settings.h"
#include "game/foundation/events/EventManager.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/modes/royale/PlayerBot.h"
#include "game/rewards/avatars/Avatars.h"

#include <utility>

void BotManager::OnEnable() {
    Listen(EventManager::OnGame, &BotManager::OnGame);
    Listen(EventManager::OnKnockoutBot, &BotManager::OnKnockoutBot);
    Listen(EventManager::OnGameOver, &BotManager::OnGameOver);
    Listen(EventManager::OnRestart, &BotManager::OnRestart);
}

void BotManager::OnGame() {
    if (Settings::Mode != GameMode::Royale)
        return;
    Plr = Scene::FindWithTag<Player>(Tags::Player);
    StartRoutine(SpawnBots());
}

Routine BotManager::SpawnBots() {
    // This counts seconds, not rivals. A second in which ten are already out is lost, so a run may
    // see fewer than 50.
    for (int attempt = 0; attempt < BotSpawnMax; ++attempt) {
        co_await Seconds(1);
        if (std::ssize(Bots) < BotCapacity && BotsSpawned < BotSpawnMax)
            SpawnBot();
    }
}

void BotManager::SpawnBot() {
    const int avatarIdx = Avatars::ValidateIdx(Random::Shared().Range(0, Avatars::GetTotal()));
    const TemplatePtr model = Avatars::GetRscModel(avatarIdx);
    if (!model || !Plr)
        return;
    auto& bot = model->Instantiate().Add<PlayerBot>();
    bot.Init(avatarIdx, *Plr);
    Bots.emplace_back(bot);
    ++BotsSpawned;
}

void BotManager::OnKnockoutBot(const KnockoutBotEventArgs& e) {
    DespawnBot(*e.Bot);
}

void BotManager::DespawnBot(PlayerBot& bot) {
    // Erasing comes first and decides: a second event for the same rival finds nothing in the list
    // and destroys nothing.
    if (std::erase(Bots, Ref<PlayerBot>(bot)) > 0)
        bot.Owner().Destroy();
}

void BotManager::OnRestart() {
    // The exchange empties Bots before the first rival is destroyed, so no code meets a
    // half-cleared list.
    for (const Ref<PlayerBot>& bot : std::exchange(Bots, {}))
        if (bot)
            bot->Owner().Destroy();
    BotsSpawned = 0;
}
