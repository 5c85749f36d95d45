/*
 * Gives a rival the animator controller named by its avatar and starts the running clip;
 * PlayerBot's Definition must be set before OnCreate runs.
 */
#include "game/modes/royale/BotMovement.h"

#include "BrambleFramework/util/Util.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/modes/royale/PlayerBot.h"
#include "game/rewards/avatars/AvatarDef.h"

void ObstaclesBot::PlayerMovement::OnCreate() {
    PlayerMovementBase::OnCreate();
    Anim->SetController(Util::LoadResourceRAC(ResourceNames::Get(Owner().Get<PlayerBot>()->Definition->Controller)));
    Anim->SetBool(HashRunning, true);
}
