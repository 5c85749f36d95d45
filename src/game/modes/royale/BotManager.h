#pragma once

#include "engine/scene/Component.h"

class KnockoutBotEventArgs;
class Player;
class PlayerBot;

/// Sends a rival after the player every second of a Royale run, and clears away those that were knocked out.
class BotManager : public Component {
public:
    static constexpr int BotSpawnMax = 50; ///< In one run.
    static constexpr int BotCapacity = 10; ///< At one time.

    void SpawnBot();
    void DespawnBot(PlayerBot& bot);

protected:
    void OnEnable() override;

private:
    void OnGame();
    void OnKnockoutBot(const KnockoutBotEventArgs& e);
    void OnGameOver() { StopAllRoutines(); }
    void OnRestart();
    Routine SpawnBots();

    std::vector<Ref<PlayerBot>> Bots;
    Ref<Player> Plr;
    int BotsSpawned = 0;
};
