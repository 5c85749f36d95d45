#include "BrambleFramework/util/Waiting.h"

#include "engine/ui/controls/Scrollbar.h"

namespace Util {

Routine ScrollAfter(int frames, Ref<Scrollbar> scrollbar, float value) {
    for (int waited = 0; waited < frames; ++waited)
        co_await NextFrame();
    if (scrollbar)
        scrollbar->Value = value;
}

Routine ScrollAfter(float secs, Ref<Scrollbar> scrollbar, float value) {
    co_await Seconds(secs);
    if (scrollbar)
        scrollbar->Value = value;
}

} // namespace Util
