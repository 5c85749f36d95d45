/*
 * Drives the network clock against servers on the loopback address: a real chronyd, and sockets on
 * which the test plays the server. A fetch runs in the background, so the usual order is to start
 * it, answer its requests one by one and then wait for its result. The configuration has to be in
 * place before the engine starts. The protocol and the build day are shared static settings, and
 * the build day decides which replies are plausible and how shortened years are read. Date parsing
 * is tested at the end without an engine.
 */
#include "BrambleFramework/time/ServerTime.h"
#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/LocalPort.h"

#include <fmt/format.h>

#include <sys/wait.h>

#include <future>

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::Each;
using testing::SizeIs;
using testing::StartsWith;

namespace {

class ServerTimeTest : public EngineTest {
protected:
    // Keeps the engine from starting here, because each test must first write its configuration
    // with the port it has picked.
    void SetUp() override {}

    // One number serves both protocols, as UDP and TCP ports are separate. The doubled braces are
    // literal ones to the formatter.
    void StartWith(int port) {
        Configure(fmt::format(
            R"({{"time": {{"host": "127.0.0.1", "port": {0}, "daytimeHost": "127.0.0.1", "daytimePort": {0}}}}})",
            port));
        StartEngine();
    }

    // The callback shares ownership of the promise, which therefore lives on after this returns.
    // If the callback is dropped without being called, the promise breaks and get() throws.
    std::future<DateTime> Fetch(int timeout, int attemptLimit, int attemptSleep = 1) {
        const auto result = std::make_shared<std::promise<DateTime>>();
        ServerTime::Get([result](DateTime time) { result->set_value(time); }, ServerTime::ServerAddr(), timeout,
                        attemptLimit, attemptSleep);
        return result->get_future();
    }
};

TEST_F(ServerTimeTest, GetsTheTimeFromChronyd) {
    // Only the number is kept. The temporary socket is gone at the end of the statement, which
    // leaves the port for chronyd to bind.
    const int port = LocalPort(SOCK_DGRAM).Number;
    const std::string config = Temp.Path() / "chrony.conf";
    // "local stratum 8" lets chronyd answer from its own clock without any upstream server. The
    // command port and socket are turned off and the pid file sits beside the configuration, so it
    // does not meet a daemon already running on the machine.
    ASSERT_FALSE(WriteFile(config, fmt::format("port {}\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                                               "cmdport 0\nbindcmdaddress /\npidfile {}.pid\n",
                                               port, config)));
    const pid_t chronyd = fork();
    ASSERT_GE(chronyd, 0);
    if (chronyd == 0) {
        // The -d option keeps chronyd in the foreground, so the forked pid stays the right one to
        // signal and wait for. With -x it leaves the system clock alone, and -t 60 ends it even if
        // the test never gets to kill it.
        execl("/usr/sbin/chronyd", "chronyd", "-4", "-d", "-x", "-U", "-t", "60", "-f", config.c_str(), nullptr);
        // Reached only if the program could not be started. Leaving at once keeps the child from
        // carrying on with the parent's tests.
        _exit(EXIT_FAILURE);
    }
    StartWith(port);
    const DateTime before = DateTime::UtcNow();
    // Many attempts with pauses between them give the daemon time to open its port.
    const DateTime time = Fetch(1000, 100, 100).get();
    const DateTime after = DateTime::UtcNow();
    kill(chronyd, SIGTERM);
    waitpid(chronyd, nullptr, 0);

    EXPECT_GE(time, before.AddSeconds(-0.01));
    EXPECT_LE(time, after.AddSeconds(0.01));
    // Attempts made before the server was listening.
    EXPECT_THAT(TakeErrors(), Each(StartsWith("Could not retrieve server time")));
}

TEST_F(ServerTimeTest, RetriesAfterShortAndTimelessReplies) {
    const LocalPort server(SOCK_DGRAM);
    StartWith(server.Number);
    const DateTime second = ServerTime::BuildDay() + TimeSpan::FromHours(12.5);
    auto time = Fetch(5000, 3);
    // Seven bytes where a timestamp has eight, so the reply is too short and costs the error of
    // attempt 1. The next one is complete but all zero, which is retried without an error.
    server.AnswerDatagram(NtpReply("\xE0\0\0\0\0\0\0"s));
    server.AnswerDatagram(NtpReply(std::string(8, '\0')));
    // 0x24 is version 4 in mode 4, a server's reply, and stratum 15 is the highest accepted. The
    // fraction 0x80000000 is half of 2^32, hence the 0.5 seconds expected.
    server.AnswerDatagram(NtpReply(NtpClock(second, 0x8000'0000), "\x24\x0F"));
    EXPECT_EQ(time.get(), second.AddSeconds(0.5));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(StartsWith("Could not retrieve server time on attempt 1.\n")));
}

TEST_F(ServerTimeTest, TakesOnlyASynchronisedServersPlausibleAnswer) {
    const std::string now = NtpClock(DateTime::UtcNow());
    // The first header byte holds two leap bits, three version bits and three mode bits. 0x1C is
    // version 3, mode 4; 0x1B is mode 3, a client; 0xDC has both leap bits set, which means an
    // unsynchronised clock. The second byte is the stratum, usable from 1 to 15.
    const struct {
        std::string Reply;
        const char* Fault; ///< Nothing for a reply that carries no time, which is no fault of the server's.
    } cases[] = {
        {NtpReply(NtpClock(TooFarAhead())), "is too far ahead"},
        {NtpReply(NtpClock(ServerTime::BuildDay().AddSeconds(-1))), "is before the game was built"},
        {Noise(48, 29), "not a server's"},
        {NtpReply(now, "\x1C\0"sv), "at stratum 0"},
        {NtpReply(now, "\x1C\x10"), "at stratum 16"},
        {NtpReply(now, "\x1B\x02"), "in mode 3"},
        {NtpReply(now, "\x01\x01"), "in mode 1"},
        {NtpReply(now, "\xDC\x02"), "not in step"},
        {NtpReply(std::string(8, '\0')), nullptr},
    };
    const LocalPort server(SOCK_DGRAM);
    StartWith(server.Number);
    for (const auto& [reply, fault] : cases) {
        // With a single attempt, the outcome and the errors belong to this one reply.
        auto time = Fetch(5000, 1);
        server.AnswerDatagram(reply);
        EXPECT_EQ(time.get(), DateTime::Min()) << fault;
        const std::vector<std::string> errors = TakeErrors();
        if (fault)
            EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr(fault)));
        else
            EXPECT_THAT(errors, testing::IsEmpty());
    }
    EXPECT_FALSE(ServerTime::IsValid());
}

TEST_F(ServerTimeTest, SilenceEndsInTheMinimum) {
    const LocalPort server(SOCK_DGRAM);
    StartWith(server.Number);
    // Each unanswered attempt runs into its timeout and logs its own error. The minimum date is
    // how a failed fetch is delivered.
    EXPECT_EQ(Fetch(20, 3).get(), DateTime::Min());
    EXPECT_THAT(TakeErrors(), SizeIs(3));
}

/// A daytime server's line for `time`, led by its modified Julian day.
std::string DaytimeLine(DateTime time) {
    const DateTime::Parts p = time.Split();
    // Day 0 of this count is 1858-11-17. The conversion to an integer drops the time of day.
    const auto julianDay = std::int64_t((time - *DateTime::From({1858, 11, 17})).TotalSeconds() / 86'400);
    return fmt::format("\n{} {:02}-{:02}-{:02} {:02}:{:02}:{:02} 50 0 0 *\n", julianDay, p.Year % 100, p.Month, p.Day,
                       p.Hour, p.Minute, p.Second);
}

TEST_F(ServerTimeTest, DaytimeSurvivesGarbageAndEndlessReplies) {
    // The leap day lies shortly after this build day, so "32" is read as 2032 and passes as
    // plausible.
    ServerTime::SetBuildDay(*DateTime::From({2031, 11, 20}));
    const DateTime leapDay = *DateTime::From({2032, 2, 29, 13, 7, 9});
    const LocalPort server(SOCK_STREAM);
    StartWith(server.Number);
    ServerTime::UseTcp = true;
    auto time = Fetch(5000, 5);
    // Four bad replies, one error each: no time in it, 30 February, a stream that never finishes,
    // and a well-formed date that lies before the build day. The fifth and last attempt gets the
    // true time.
    server.AnswerStream("busy");
    server.AnswerStream("\n61830 32-02-30 13:07:09 50 0 0 *\n");
    server.AnswerStream("no end to this ", true);
    server.AnswerStream("\n60369 24-02-29 13:07:09 50 0 0 *\n");
    server.AnswerStream(DaytimeLine(leapDay));
    EXPECT_EQ(ToString(time.get()), ToString(leapDay));
    EXPECT_THAT(TakeErrors(), SizeIs(4));
}

/// Both protocols name a time by less than the year: SNTP's seconds count round on 2036-02-07, the daytime reply
/// gives two digits. Either is read about the build day, whenever that was.
TEST_F(ServerTimeTest, TrueTimesAreTrustedInEveryEraAndCentury) {
    const DateTime built = ServerTime::BuildDay();
    const struct {
        DateTime BuildDay;
        DateTime Time;
    } cases[] = {
        {built, built.AddSeconds(45'296)},
        {*DateTime::From({2029, 12, 31}), *DateTime::From({2030, 6, 1, 13, 7, 9})},
        {*DateTime::From({2031, 1, 1}), *DateTime::From({2031, 6, 1, 13, 7, 9})},
        {*DateTime::From({2035, 6, 1}), *DateTime::From({2036, 6, 1, 13, 7, 9})},
        {*DateTime::From({2036, 6, 1}), *DateTime::From({2036, 6, 1, 13, 7, 9})},
        {*DateTime::From({2099, 12, 31}), *DateTime::From({2100, 1, 1, 0, 0, 1})},
    };
    const LocalPort ntp(SOCK_DGRAM);
    const LocalPort daytime(SOCK_STREAM);
    Configure(fmt::format(R"({{"time": {{"host": "127.0.0.1", "port": {}, "daytimeHost": "127.0.0.1",)"
                          R"( "daytimePort": {}}}}})",
                          ntp.Number, daytime.Number));
    StartEngine();
    for (const auto& [buildDay, time] : cases) {
        // Must be set before the fetch, since the reply is interpreted relative to it.
        ServerTime::SetBuildDay(buildDay);
        ServerTime::UseTcp = false;
        auto answer = Fetch(5000, 1);
        ntp.AnswerDatagram(NtpReply(NtpClock(time, 0x8000'0000)));
        EXPECT_EQ(answer.get(), time.AddSeconds(0.5)) << "by SNTP, built on " << ToString(buildDay);
        ServerTime::UseTcp = true;
        answer = Fetch(5000, 1);
        daytime.AnswerStream(DaytimeLine(time));
        EXPECT_EQ(answer.get(), time) << "by daytime, built on " << ToString(buildDay);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(ServerTimeTest, FetchThatOutlivesTheGameSaysNothing) {
    const LocalPort server(SOCK_DGRAM);
    StartWith(server.Number);
    // Its first reply carries no time, so it goes into an hour's pause between attempts. Shutdown
    // has to end that pause instead of sitting it out. It is answered before the second fetch
    // starts, so the two requests on the one socket are not mixed up.
    auto sleeping = Fetch(5000, 3, 3'600'000);
    server.AnswerDatagram(NtpReply(std::string(8, '\0')));
    auto waiting = Fetch(1000, 3);
    server.AnswerDatagram("");

    ServerTime::Shutdown();
    StopEngine();
    // The thread ends without having called back, which breaks the promise.
    EXPECT_THROW(waiting.get(), std::future_error);
}

TEST_F(ServerTimeTest, TrustedClockCountsRealTimeFromTheDelivery) {
    StartEngine();
    // Puts the engine's clock at 3 seconds before the time is delivered. Counting from the start
    // of the engine would then give 5 seconds below instead of 2.
    RunSeconds(3);
    const DateTime delivered = *DateTime::From({2030, 1, 1});
    ServerTime::SetServerTime(delivered);
    // The trusted clock must go on while game time stands still.
    Time::Scale = 0;
    RunSeconds(2);
    EXPECT_NEAR((ServerTime::Current() - delivered).TotalSeconds(), 2, 0.001);

    // Delivering the minimum, the result of a failed fetch, takes the validity away again.
    ServerTime::SetServerTime(DateTime::Min());
    EXPECT_FALSE(ServerTime::IsValid());
}

TEST(DateTimeTest, ReadsAndWritesStoredMoments) {
    const DateTime moment = *DateTime::From({2024, 12, 31, 23, 30, 5});
    // Fractions are cut off, not rounded: 5.9 seconds are written as 05.
    EXPECT_EQ(moment.AddSeconds(0.9).ToIso8601(), "2024-12-31T23:30:05+00:00");
    // The offset is subtracted to get UTC: 05:00:05 less 5:30 is 23:30:05 on the day before.
    EXPECT_EQ(DateTime::ParseIso8601("2025-01-01T05:00:05+05:30"), moment);
    EXPECT_EQ(DateTime::ParseIso8601("2024-12-31T15:30:05-08:00"), moment);
    EXPECT_EQ(moment.DayOfYear(), 366);
    EXPECT_EQ(moment.DayOfWeek(), 2);
    // A short year is placed from 49 years before to 50 years after the given one. Near 2026, "76"
    // is 2076, but "77" would be 51 years ahead and becomes 1977.
    for (const auto& [text, nearYear, year] : {std::tuple("30-01-01 00:00:00", 2026, 2030),
                                               {"76-01-01 00:00:00", 2026, 2076},
                                               {"77-01-01 00:00:00", 2026, 1977},
                                               {"00-01-01 00:00:00", 2099, 2100},
                                               {"99-01-01 00:00:00", 2101, 2099}})
        EXPECT_EQ(DateTime::ParseShort(text, nearYear)->Split().Year, year) << text;
    EXPECT_EQ(DateTime::ParseShort("28-02-29 13:07:09", 2026), DateTime::From({2028, 2, 29, 13, 7, 9}));
    // 2029 is not a leap year, so the day does not exist.
    EXPECT_FALSE(DateTime::ParseShort("29-02-29 13:07:09", 2026));
    // A text without an offset is refused, as are month 13 and hour 24.
    for (const char* text : {"", "2024-12-31T23:30:05", "2024-13-01T00:00:00+00:00", "2024-12-31T24:00:00+00:00"})
        EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
}

} // namespace
