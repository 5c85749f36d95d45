#pragma once

#include "engine/core/NamedEnum.h"

// clang-format off
/// Every sound effect. Those whose name ends in "Loop" go round without a seam; docs/sounds.md says what each is for.
NAMED_ENUM(Sound,
    ButtonDown, ButtonUp, ScreenIn, ScreenOut, Pop, Alert, Refuse, Pause, Play, Logo, TitleLogo, Tutorial,
    CarouselLoop, CarouselStop, Banner, GameOver, NewBest, LevelWin, ReviveOffer,

    Coin, MegaCoin, CoinSpawn, CoinCollect, ShieldPickup, ShieldSpawn, ShieldCollect, ShieldEquip, ShieldPay, Gift,
    QuestDone, PrizeSmash, PrizeReveal,

    VersusSearchLoop, VersusFound, VersusCount, VersusTimeout, VersusWin, VersusLose,

    Wriggle, ShieldBreak, KnockoutHit, Dizzy, Splash, Teleport, Burst, Trampoline, BigBall, Confetti,
    Applause, Fireworks, FireworkRise, FireworkBang, FoeHumLoop, FoeCharge, FoeShoot, FoeExplode,

    WindUp, Slam, Punch, Kick, Piston, Hiss, Spikes, Retract, Swing, Swish, Creak, Slide, Shuffle, Clunk, Scoop,
    RollLoop, BeltLoop);
// clang-format on
