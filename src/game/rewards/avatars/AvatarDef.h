#pragma once

#include "engine/resources/Asset.h"
#include "game/foundation/resources/AvatarRsc.h"
#include "game/foundation/resources/CourseRsc.h"
#include "game/rewards/StoreLinks.h"

/// How an avatar is obtained. All but `Gift` avatars are owned from the first start.
NAMED_ENUM(AvatarLock, None = 0, Gift = 10, Purchase = 20);

/// What the game knows about one avatar, apart from its model and its sounds. The links are its info screen's.
class AvatarDef : public Asset, public StoreLinks {
public:
    std::string Name;                   ///< The localisation key of its name; also names its info picture.
    ThemeRsc Theme = ThemeRsc::Default; ///< Of the course, in a run with this avatar.
    ControllerRsc Controller = ControllerRsc::Robot;
    ControllerRsc IntroController = ControllerRsc::RobotIntro; ///< On the title screen and in the intro.
    ControllerRsc PrizeController = ControllerRsc::RobotPrize;
    AvatarLock Lock = AvatarLock::None;
    std::string Info;         ///< The localisation key of its info text; empty when it has no info screen.
    bool NonAppStore = false; ///< The info link leads to a web page rather than to a store.
};
