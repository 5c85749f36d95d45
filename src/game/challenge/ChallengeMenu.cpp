/*
 * Fills in the banner's number, status and badge. The badge is only ever switched off here, so the
 * template must have it enabled.
 */
#include "game/challenge/ChallengeMenu.h"

#include "BrambleFramework/localisation/LocText.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/challenge/Challenge.h"

void ChallengeMenu::Set(Chal type, int logicalLevelId) {
    if (logicalLevelId % Challenge::Milestone != 0)
        ImgHard->SetEnabled(false);
    TxtLevel->SetVars({logicalLevelId});
    if (type != Chal::End)
        TxtStatus->SetKey(type == Chal::Complete ? "ChWin" : "ChStart");
}
