/*
 * Logs the known time before the fetch, just after it is started and five seconds later. The
 * answer arrives on another thread and is posted to the main one, so `SVT` is written there alone
 * and needs no lock.
 */
#include "BrambleFramework/demos/ServerTimeDemo.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/ServerTime.h"
#include "BrambleFramework/util/Waiting.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace {

void LogConnection(bool available) {
    LogWrap::LogFormat(LogCat::Web, "Internet available = {0}", available);
}

} // namespace

Routine ServerTimeDemo::Run() {
    LogTimes();
    // Started as a routine of its own, so the fetch does not wait for the result.
    if (!TestConnection.empty())
        StartRoutine(Util::IsInternetAvailable(TestConnection, LogConnection));
    Fetch();
    // This still shows the old `SVT`: a posted answer cannot run before the routine gives way at
    // the wait below.
    LogTimes();
    co_await Seconds(5);
    LogTimes();
}

void ServerTimeDemo::Fetch() {
    const auto onAnswer = [self = Ref<ServerTimeDemo>(this)](DateTime time) {
        Console::Info(Format("ServerTime (UTC) = {0}, IsValid = {1}", time, ServerTime::IsValid(time)));
        // This is the fetching thread, and the demo may be gone by now.
        MainThread::Post([self, time] {
            // The reference is tested when the posted work runs, as the demo may vanish between
            // posting and running.
            if (self)
                self->SVT = time;
        });
    };
    // A setting shared by all fetches, so it has to be in place before `Get`.
    ServerTime::UseTcp = UseTcp;
    ServerTime::Get(onAnswer, ServerTime::ServerAddr(), ServerTime::Timeout, ServerTime::AttemptLimit,
                    ServerTime::AttemptSleep);
}

void ServerTimeDemo::LogTimes() const {
    Console::Info(Format("Time = {0:F2}, SVT = {1}, IsValid = {2}", Time::Now(), SVT, ServerTime::IsValid(SVT)));
}

void ServerTimeDemo::OnAppQuit() {
    Console::Info("Shutting down all server time fetch threads");
    ServerTime::Shutdown();
}
