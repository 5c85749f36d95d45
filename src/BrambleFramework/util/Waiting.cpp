/*
 * Coroutines that give the frame back while they wait, for a number of frames, a time or a web
 * request, and then act once.
 */
#include "BrambleFramework/util/Waiting.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Scrollbar.h"
#include "platform/http/HttpRequest.h"

namespace Util {

Routine ScrollAfter(int frames, Ref<Scrollbar> scrollbar, float value) {
    // With zero or fewer frames there is no wait, and the value is set at once.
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

// `url` and `callback` are taken by value, so that the coroutine owns them across its suspensions.
Routine IsInternetAvailable(std::string url, std::function<void(bool)> callback) {
    Console::Info(Format("Testing connection to {0}", url));
    const double start = Time::RealSinceStartup();
    const HttpRequest request = HttpRequest::Get(url);
    while (!request.IsDone())
        co_await NextFrame();

    const float elapsed = float(Time::RealSinceStartup() - start);
    if (request.Error())
        LogWrap::LogErrorFormat("Failed to connect to {0} after {1}s\n {2}", url, elapsed, *request.Error());
    else
        Console::Info(
            Format("Successful hit on {0} after {1}s, the internet is connected\n{2}", url, elapsed, request.Reply()));
    // Runs once, after success and failure alike; an empty `callback` would throw here.
    callback(!request.Error());
}

} // namespace Util
