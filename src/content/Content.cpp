/*
 * Calls the registration functions of the game's content, one area after another. `Play` runs it
 * once, before it checks the name of the first scene and loads it. A new group of resources or
 * scenes becomes known to the game by adding its function to this list.
 */
#include "content/Content.h"

#include "content/FrameworkAssets.h"
#include "content/avatars/Definitions.h"
#include "content/avatars/InfoPictures.h"
#include "content/avatars/Models.h"
#include "content/course/Chunks.h"
#include "content/course/props/Props.h"
#include "content/devscenes/DevScenes.h"
#include "content/effects/Effects.h"
#include "content/motion/Controllers.h"
#include "content/rewards/Rewards.h"
#include "content/scenery/Background.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainScene.h"
#include "content/screens/Screens.h"
#include "content/screens/art/Logos.h"
#include "content/screens/services/ServiceScreens.h"
#include "content/screens/versus/VersusScreens.h"
#include "content/sounds/Sounds.h"
#include "content/stage/CogStand.h"
#include "game/gameplay/Layers.h"

void RegisterContent() {
    RegisterAvatarDefinitions();
    RegisterAvatarModels();
    // Covers the avatars whose definitions have an info screen, so the two sets have to be kept in
    // step.
    RegisterAvatarInfoPictures();
    RegisterControllers();
    RegisterEffects();
    RegisterCogStand();
    Layers::SetUpCollisions();
    // Brings in the shared curves too, which is why they have no call of their own here.
    RegisterFrameworkAssets();
    RegisterSounds();
    RegisterAppIcon();
    RegisterTitleScreen();
    RegisterMenuScreens();
    RegisterDialogScreens();
    RegisterPressureScreen();
    RegisterRunScreens();
    RegisterKnockoutScreens();
    RegisterMatchmakingScreens();
    RegisterMatchScreens();
    RegisterCampaignScreens();
    RegisterShowers();
    RegisterRewardScreens();
    RegisterPromoScreens();
    RegisterServiceScreens();
    RegisterChunks();
    RegisterBackground();
    RegisterPickups();
    RegisterFoe();
    RegisterStartingArea();
    RegisterScoreMarker();
    // A scene has to be registered by the time this function returns, or `--scene` refuses its
    // name.
    RegisterMainScene();
    RegisterLoadingScene();
    RegisterDevScenes();
}
