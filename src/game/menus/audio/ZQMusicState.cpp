/*
 * Rewrites the text every frame from the queue's state, and does nothing while either link is
 * empty. The `Chunk` shown is the next bar's index, not a count of course chunks.
 */
#include "game/menus/audio/ZQMusicState.h"

#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "game/menus/audio/ZQMusicQueue.h"

void ZQMusicState::OnCreate() {
    TxtState = Owner().Get<Text>();
}

void ZQMusicState::OnFrame() {
    if (Music && TxtState)
        TxtState->Value = Format("Music playing = {0}\nCurrent track ID = {1}\nPercussion = {2}\nChunk = {3}",
                                 Music->Running(), Music->CurrentTrackId(), Music->AddPerc(), Music->Chunk());
}
