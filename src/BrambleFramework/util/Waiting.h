#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>

class Scrollbar;

namespace Util {

/// Sets the scroll bar, if it still exists, after some frames or seconds of game time.
Routine ScrollAfter(int frames, Ref<Scrollbar> scrollbar, float value);
Routine ScrollAfter(float secs, Ref<Scrollbar> scrollbar, float value);

/// Fetches `url` and tells `callback` whether that worked.
Routine IsInternetAvailable(std::string url, std::function<void(bool)> callback);

} // namespace Util
