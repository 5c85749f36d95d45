#pragma once

#include "BrambleFramework/time/TrustedClock.h"

#include <functional>
#include <string>

/// Fetches the time from a server, by SNTP or by the daytime protocol, and keeps the framework's trusted clock.
/// Hosts and ports are the "time" settings. Time-outs and sleeps are in milliseconds. An SNTP reply counts only when a
/// synchronised server sent it, and any time only from the day of the build to a few years past the device's clock.
class ServerTime {
public:
    /// Gets the server's time, or the minimum when every attempt failed. It runs on the fetching thread.
    using Callback = std::function<void(DateTime)>;

    static constexpr int Timeout = 5000;
    static constexpr int AttemptLimit = 3;
    static constexpr int AttemptSleep = 60000;
    /// How far past the later of the build and the device's clock a delivered time may lie. A phone that lost its clock
    /// still gets the true time from a build this old; a lie beyond it would hold back every cooldown.
    static constexpr TimeSpan LongestLead = TimeSpan::FromDays(5 * 365);

    /// Makes every later `Get` use the daytime protocol.
    static inline bool UseTcp = false;

    static std::string ServerAddr();
    static std::string ServerAddrTcp();

    /// Fetches on a thread of its own, and returns at once. An empty host switches the fetch off.
    static void Get(Callback callback, const std::string& serverAddr, int timeout, int attemptLimit, int attemptSleep);
    /// Fetch on the calling thread.
    static void GetNtp(const Callback& callback, const std::string& serverAddr, int timeout, int attemptLimit,
                       int attemptSleep);
    static void GetTcp(const Callback& callback, int timeout, int attemptLimit, int attemptSleep);

    /// Once this returns, no fetch logs or calls back any more. It waits for neither the network nor a sleep.
    static void Shutdown();
    static bool IsShuttingDown();

    /// Starts setting the trusted clock.
    static void Init();
    static void SetServerTime(DateTime time);
    static DateTime Startup() { return Clock.Startup(); }
    static void SetStartup(DateTime time) { Clock.SetStartup(time); }
    /// Means nothing unless `IsValid`.
    static DateTime Current() { return Clock.Now(); }
    static bool IsValid() { return Clock.IsValid(); }
    static bool IsValid(DateTime time) { return time != DateTime::Min(); }

    /// Whether the device's own clock is taken on trust.
    static bool Offline();
    /// Midnight UTC of the day the game was built: no delivered time lies before it, and a reply's era and century are
    /// read about it.
    static DateTime BuildDay();
    /// As if the game had been built on another day, to try out clocks that lie years ahead.
    static void SetBuildDay(DateTime day);
    /// The moment from which SNTP counts.
    static DateTime NtpBase();
    /// The low four bytes in reverse order.
    static std::uint32_t SwapEndianness(std::uint64_t value) { return __builtin_bswap32(std::uint32_t(value)); }

private:
    static inline TrustedClock Clock;
};
