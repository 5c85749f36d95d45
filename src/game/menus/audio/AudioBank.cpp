/*
 * Loads the shared bank from its resource path into `Get`.
 */
#include "game/menus/audio/AudioBank.h"

#include "BrambleFramework/util/Util.h"

void AudioBank::Init() {
    Get = Util::LoadResourceSO<AudioBank>(Path);
}
