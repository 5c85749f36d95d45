#pragma once

#include "engine/core/NamedEnum.h"

// The names are those of the resources. `ErrorNotSet` marks a field that was never set.

/// The pieces of the course.
NAMED_ENUM(ChunkRsc, ErrorNotSet = 0, Background = 50, BigBalls = 100, Billboards = 150, BootRun = 175, Blank = 200,
           ChallengeWin = 255, Crushers = 300, Dreadmill = 350, Goalposts = 365, PendulumHop = 375, PendulumRun = 400,
           ScoopRun = 450, Short = 500, Sliders = 600, SpikePit = 800, SpinCycle = 900, SuckerPunch = 1000,
           SweeperAlley = 1050, SweeperRush = 1100, TotemCascade = 1300, TotemConga = 1400, Wheels = 1500);

/// What stands in the runner's way.
NAMED_ENUM(ObstacleRsc, ErrorNotSet = 0, BigBall = 100, BillboardBwd = 145, BillboardFwd = 150, BootBwd = 172,
           BootFwd = 175, Boulder = 200, Cactus = 300, Crusher = 400, Fist = 500, Goal = 550, Pendulum = 600,
           Piston = 700, Scoop = 750, SliderMedFwd = 790, SliderMedSwy = 795, SliderMedSwyBoost = 797,
           SliderSmlFwd = 800, SliderSmlSwy = 805, SpikedLog = 900, SpikeTrap = 1000, SpinnerInner = 1045,
           SpinnerOuter = 1050, SweeperBwd = 1100, SweeperFwd = 1105, SweeperRushBwd = 1110, SweeperRushFwd = 1115,
           TeeterTotters = 1200, TrampLrg = 1250, TrampMed = 1252, TrampSml = 1254, TotemFwd = 1295, TotemSwy = 1300,
           WheelBwd = 1395, WheelFwd = 1400);

/// What the runner collects.
NAMED_ENUM(PickupRsc, ErrorNotSet = 0, Coin = 100, MegaCoin = 150, Shield = 200);

/// The other themed things of a run.
NAMED_ENUM(PropRsc, ErrorNotSet = 0, Foe = 100, StartingArea = 1000);

/// The look of the course. A theme's name is the suffix of its variant of a resource.
NAMED_ENUM(ThemeRsc, Default = 0, Animal = 100, FruitVeg = 300, Oriental = 450, Villain = 500, Winter = 600);
