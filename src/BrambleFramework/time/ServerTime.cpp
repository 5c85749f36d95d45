/*
 * Fetches the time over UDP or TCP and hands it to a callback. `Get` builds a `Fetch` and runs it
 * on a detached thread, while `GetNtp` and `GetTcp` run theirs on the caller's; both ways lead
 * through `Run`, which lets `AskUntilAnswered` retry and then delivers a time or the minimum.
 * `Init` passes `SetServerTime` as the callback, which sets the shared clock. `ShuttingDown` and
 * the lock from `Gate` let `Shutdown` silence fetches that are still under way.
 */
#include "BrambleFramework/time/ServerTime.h"

#include "BrambleFramework/crypto/Base64.h"
#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/time/Connection.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

constexpr std::size_t NtpPacketSize = 48;
constexpr std::uint8_t NtpClientHeader = 0x1B; ///< No leap warning, version 3, client mode.
constexpr std::size_t NtpTransmitTime = 40;
constexpr int NtpServerMode = 4;
constexpr int NtpUnsynchronised = 3; ///< The leap indicator of a clock that is not in step.
constexpr int NtpLowestStratum = 1;
constexpr int NtpHighestStratum = 15;

constexpr std::size_t DaytimeLimit = 256; ///< A real reply is about fifty characters.
constexpr std::size_t DaytimeStart = 7;
constexpr std::size_t DaytimeLength = 17;

// Atomic, as the retry loop reads it without the gate. It is never lowered again, so a fetch begun
// after `Shutdown` does not call back.
std::atomic<bool> ShuttingDown = false;

/// Held while a fetch speaks to the rest of the program. Never destroyed, as a fetch may outlive everything else.
std::recursive_mutex& Gate() {
    // Recursive, because a callback runs with the gate held and may itself call `Shutdown`, which
    // locks it again on the same thread.
    static auto* const gate = new std::recursive_mutex;
    return *gate;
}

void UnlessShuttingDown(const auto& work) {
    const std::scoped_lock lock(Gate());
    // Tested under the lock, so that `Shutdown` cannot slip in between the test and the work. It
    // has to wait for work in progress, so sleeps and network calls stay outside.
    if (!ShuttingDown)
        work();
}

/// One fetch, with its own copy of all that it needs.
struct Fetch {
    /// One attempt: the time, the minimum when the reply carried none, or an exception.
    DateTime (*Ask)(const Fetch&, LogWrap&);
    std::string Host;
    int Port;
    int Timeout;
    int AttemptLimit;
    int AttemptSleep;
};

std::uint64_t ReadBigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    // The first byte ends up highest: 0x01, 0x02 gives 0x0102, which is 258.
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

/// Refuses a reply that is not a synchronised server's answer to a client.
void CheckNtpHeader(std::span<const std::uint8_t> packet) {
    // The first byte holds the leap indicator in its top two bits, the version in the next three
    // and the mode in the lowest three: 0x24 is leap 0, version 4, mode 4.
    const int leap = packet[0] >> 6;
    const int mode = packet[0] & 7;
    const int stratum = packet[1];
    if (mode != NtpServerMode)
        throw std::runtime_error(Format("The reply is in mode {0}, not a server's.", mode));
    if (leap == NtpUnsynchronised)
        throw std::runtime_error("The server's clock is not in step.");
    if (stratum < NtpLowestStratum || stratum > NtpHighestStratum)
        throw std::runtime_error(Format("The server is at stratum {0}.", stratum));
}

/// Refuses a time from before the build, or years past both the build and the device's clock.
void CheckPlausible(DateTime time) {
    // What is thrown here is caught in `AskUntilAnswered`, so an implausible time costs one
    // attempt and not the whole fetch.
    if (time < ServerTime::BuildDay())
        throw std::runtime_error(Format("The time {0} is before the game was built.", time));
    if (time > std::max(ServerTime::BuildDay(), DateTime::UtcNow()) + ServerTime::LongestLead)
        throw std::runtime_error(Format("The time {0} is too far ahead.", time));
}

/// SNTP's seconds count round every 2^32 s, first on 2036-02-07: of the moments that a reply's seconds can mean, the
/// one nearest the build day is meant. So a reply from the next era is not taken for one from the 1900s.
DateTime NearestEra(DateTime firstEra) {
    // About 136 years. In ticks that is some 4.3e16, well within 64 bits.
    constexpr std::int64_t Era = (std::int64_t(1) << 32) * TimeSpan::TicksPerSecond;
    // Half an era is added so that rounding down picks the nearest era. With a build day in 2025,
    // a count of 0 reads as 1900: 125 + 68 years hold one whole era, which moves it to 2036.
    const std::int64_t behind = (ServerTime::BuildDay() - firstEra).Ticks + Era / 2;
    // Integer division rounds towards zero, so a negative remainder takes one more off to round
    // down: a quarter of an era below zero gives -1, not 0.
    const std::int64_t eras = behind / Era - (behind % Era < 0 ? 1 : 0);
    return {firstEra.Ticks + eras * Era};
}

DateTime AskNtp(const Fetch& fetch, LogWrap& log) {
    std::array<std::uint8_t, NtpPacketSize> packet{NtpClientHeader};
    Connection server(fetch.Host, fetch.Port, Connection::Protocol::Udp, fetch.Timeout);
    server.Send(packet);
    // The reply overwrites the request in the same array, so after a short one the time would be
    // read from leftover request bytes.
    if (const std::size_t size = server.Receive(packet); size < packet.size())
        throw std::runtime_error(Format("The reply is only {0} bytes long.", size));
    log.AppendLineFormat("Server response from {0} is {1}", fetch.Host, EncodeBase64(packet));

    const std::uint64_t seconds = ReadBigEndian(std::span(packet).subspan(NtpTransmitTime, 4));
    const std::uint64_t fraction = ReadBigEndian(std::span(packet).subspan(NtpTransmitTime + 4, 4));
    // The fraction counts in units of 2^-32 s: 0x80000000 * 1000 >> 32 is 500 ms. The product of a
    // 32-bit value and 1000 fits in 64 bits.
    const std::uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    log.AppendLineFormat("Seconds {0:N0}, fraction {1:N0}, milliseconds {2:N0}", seconds, fraction, milliseconds);
    // An empty timestamp leaves before the header check, so the attempt fails and is repeated
    // without an error being logged.
    if (milliseconds == 0)
        return DateTime::Min();
    CheckNtpHeader(packet);
    return NearestEra(ServerTime::NtpBase() + TimeSpan::FromMilliseconds(milliseconds));
}

std::string ReadDaytimeText(const Fetch& fetch) {
    Connection server(fetch.Host, fetch.Port, Connection::Protocol::Tcp, fetch.Timeout);
    std::array<std::uint8_t, DaytimeLimit> buffer;
    std::size_t size = 0;
    // TCP may deliver the text in pieces, so reading goes on until a receive yields nothing or the
    // buffer is full. The initial count of 1 only lets the loop begin.
    for (std::size_t count = 1; count > 0 && size < buffer.size(); size += count)
        count = server.Receive(std::span(buffer).subspan(size));
    return {buffer.begin(), buffer.begin() + size};
}

DateTime AskDaytime(const Fetch& fetch, LogWrap& log) {
    const std::string text = ReadDaytimeText(fetch);
    // Without the `min`, a reply of under seven characters would make `substr` throw
    // `std::out_of_range`, a `logic_error` that the handler in `AskUntilAnswered` does not catch.
    const auto time = DateTime::ParseShort(text.substr(std::min(DaytimeStart, text.size()), DaytimeLength),
                                           ServerTime::BuildDay().Split().Year);
    if (!time)
        throw std::runtime_error("The reply holds no date and time.");

    constexpr std::string_view Space = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Space);
    log.AppendFormat("Server time in UTC from {0} is {1}. ", fetch.Host, *time);
    log.AppendFormat("Trimmed server response text: '{0}'\n",
                     text.substr(first, text.find_last_not_of(Space) + 1 - first));
    return *time;
}

Fetch NtpFetch(const std::string& host, int timeout, int attemptLimit, int attemptSleep) {
    // Evaluated on the caller's thread, so the settings are read before a fetching thread exists.
    return {AskNtp, host, Config::Int("time.port"), timeout, attemptLimit, attemptSleep};
}

Fetch DaytimeFetch(int timeout, int attemptLimit, int attemptSleep) {
    return {AskDaytime,  ServerTime::ServerAddrTcp(), Config::Int("time.daytimePort"), timeout, attemptLimit,
            attemptSleep};
}

DateTime AskUntilAnswered(const Fetch& fetch, LogWrap& log) {
    for (int attempt = 1; attempt <= fetch.AttemptLimit && !ShuttingDown; ++attempt) {
        log.AppendFormat("Server time fetch attempt {0}. ", attempt);
        try {
            if (const DateTime time = fetch.Ask(fetch, log); ServerTime::IsValid(time)) {
                CheckPlausible(time);
                return time;
            }
        } catch (const std::runtime_error& fault) {
            // This log call reaches beyond the fetch, so it needs the gate.
            UnlessShuttingDown([&] {
                LogWrap::LogErrorFormat("Could not retrieve server time on attempt {0}.\n{1}", attempt, fault.what());
            });
        }
        // There is no sleep after the last attempt: three attempts with 60000 ms between them
        // sleep for two minutes at most. A shutdown does not cut a sleep short, but ends the loop
        // after it.
        if (attempt < fetch.AttemptLimit && !ShuttingDown) {
            log.AppendFormat("Time fetch failed, sleeping for {0}ms...\n", fetch.AttemptSleep);
            std::this_thread::sleep_for(std::chrono::milliseconds(fetch.AttemptSleep));
        }
    }
    return DateTime::Min();
}

void Run(const Fetch& fetch, const ServerTime::Callback& callback) {
    using namespace std::chrono;
    // A steady clock, as the system clock may be changed during the fetch and would falsify the
    // duration.
    const auto start = steady_clock::now();
    LogWrap log(LogCat::Bramble);
    const DateTime time = AskUntilAnswered(fetch, log);
    // The callback runs with the gate held, so a slow one holds up `Shutdown`. After a shutdown it
    // is not called, not even with the minimum.
    UnlessShuttingDown([&] {
        if (!ServerTime::IsValid(time))
            log.AppendFormat("Failed to get server time from {0}, returning default time of {1}\n", fetch.Host, time);
        log.AppendFormat("Get server time took {0}ms", floor<milliseconds>(steady_clock::now() - start).count());
        log.Output();
        callback(time);
    });
}

} // namespace

std::string ServerTime::ServerAddr() {
    return Config::Text("time.host");
}

std::string ServerTime::ServerAddrTcp() {
    return Config::Text("time.daytimeHost");
}

void ServerTime::Get(Callback callback, const std::string& serverAddr, int timeout, int attemptLimit,
                     int attemptSleep) {
    // With `UseTcp`, `serverAddr` is ignored and the host comes from the settings.
    Fetch fetch = UseTcp ? DaytimeFetch(timeout, attemptLimit, attemptSleep)
                         : NtpFetch(serverAddr, timeout, attemptLimit, attemptSleep);
    // The callback is not called in this case.
    if (fetch.Host.empty())
        return;
    // The program may end without anyone having announced it, as from the boot scene.
    [[maybe_unused]] static const int registered = std::atexit(Shutdown);
    // The thread owns the fetch and the callback, so the caller's may go. Nothing joins it;
    // `Shutdown` takes the place of a join.
    std::thread(Run, std::move(fetch), std::move(callback)).detach();
}

void ServerTime::GetNtp(const Callback& callback, const std::string& serverAddr, int timeout, int attemptLimit,
                        int attemptSleep) {
    // Blocks through all attempts and sleeps, and pays no heed to `UseTcp`.
    Run(NtpFetch(serverAddr, timeout, attemptLimit, attemptSleep), callback);
}

void ServerTime::GetTcp(const Callback& callback, int timeout, int attemptLimit, int attemptSleep) {
    Run(DaytimeFetch(timeout, attemptLimit, attemptSleep), callback);
}

void ServerTime::Shutdown() {
    const std::scoped_lock lock(Gate());
    ShuttingDown = true;
}

bool ServerTime::IsShuttingDown() {
    return ShuttingDown;
}

void ServerTime::Init() {
    // Offline the clock is valid on return; otherwise it waits for the callback.
    if (Offline())
        Clock.SetNow(DateTime::UtcNow());
    else
        Get(SetServerTime, ServerAddr(), Timeout, AttemptLimit, AttemptSleep);
}

void ServerTime::SetServerTime(DateTime time) {
    // Set first, as the log line reads the clock back. The minimum from a failed fetch makes even
    // a valid clock invalid.
    Clock.SetNow(time);
    LogWrap::LogFormat(LogCat::Time, "Server time is {0}: {1}", IsValid() ? "valid" : "invalid", Startup());
}

bool ServerTime::Offline() {
    return Application::IsEditor();
}

namespace {

/// Read when first asked for, as the tests' own statics may ask before this file's are made.
std::atomic<DateTime>& HeldBuildDay() {
    // The build has to define the macro as a date that `ParseIso8601` accepts, since the result is
    // dereferenced at once.
    static std::atomic<DateTime> day = *DateTime::ParseIso8601(TUMBLERUN_BUILD_DAY);
    return day;
}

} // namespace

DateTime ServerTime::BuildDay() {
    return HeldBuildDay();
}

void ServerTime::SetBuildDay(DateTime day) {
    // Atomic, as fetching threads may be reading the day for their checks.
    HeldBuildDay() = day;
}

DateTime ServerTime::NtpBase() {
    return *DateTime::From({.Year = 1900});
}
