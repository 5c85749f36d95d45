/*
 * Tests small building blocks without starting the engine: events, text formatting, JSON depth,
 * random numbers and curves. The cases sit at the edges of each contract, such as a list changed
 * while it is being walked, the largest and smallest 64-bit numbers, brackets inside strings and
 * empty ranges. Listener counts its calls and can run an action from inside the handler, which is
 * how a test interferes with an event in mid-fire.
 */
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/JsonDepth.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>
#include <thread>

namespace {

struct Listener {
    std::function<void()> Action;
    int Calls = 0;

    void Handle() {
        // Counted before the action, so a handler that throws is still counted.
        ++Calls;
        if (Action)
            Action();
    }
};

} // namespace

TEST(Event, AFireWalksTheListAsItFoundIt) {
    Event<> event;
    Listener first, removed, added;
    // The first fire works on the list as it stood: first is called once, removed twice, and added
    // not yet. The second finds one entry of removed and the new one, which gives totals of 1, 3
    // and 1.
    first.Action = [&] {
        event.Unsubscribe({&first, &Listener::Handle});
        event.Unsubscribe({&removed, &Listener::Handle});
        event.Subscribe({&added, &Listener::Handle});
    };
    event.Subscribe({&first, &Listener::Handle});
    event.Subscribe({&removed, &Listener::Handle});
    event.Subscribe({&removed, &Listener::Handle});
    event.Fire();
    event.Fire();
    EXPECT_EQ(first.Calls, 1);
    EXPECT_EQ(removed.Calls, 3) << "subscribed twice, unsubscribed once";
    EXPECT_EQ(added.Calls, 1);
}

TEST(Event, AFailingHandlerEndsThatFireOnly) {
    Event<> event;
    Listener failing{[] { throw std::runtime_error("failed"); }}, later;
    event.Subscribe({&failing, &Listener::Handle});
    event.Subscribe({&later, &Listener::Handle});
    EXPECT_THROW(event.Fire(), std::runtime_error);
    // Without the exception the second fire gets through to the later handler, whose single call
    // shows that the first fire never reached it.
    failing.Action = {};
    event.Fire();
    EXPECT_EQ(later.Calls, 1);
}

TEST(Event, ThreadsSubscribeWhileItFires) {
    Event<> event;
    std::array<Listener, 2> listeners;
    {
        // A jthread joins when it is destroyed, so the closing brace waits for both threads and
        // the count after it is final.
        std::vector<std::jthread> threads;
        for (Listener& listener : listeners)
            threads.emplace_back([&] {
                for (int i = 0; i < 500; ++i)
                    event.Subscribe({&listener, &Listener::Handle});
            });
        for (int i = 0; i < 500; ++i)
            event.Fire();
    }
    // Two threads with 500 subscriptions each; a smaller number would mean that some were lost
    // while firing.
    EXPECT_EQ(event.Count(), 1000u);
}

TEST(Format, FillsNumberedPlaceholders) {
    EXPECT_EQ(Format("{1}/{0} {2}", 3, "a", 0.1f), "a/3 0.1");
    // D3 counts digits without the sign, so -4 becomes -004.
    EXPECT_EQ(Format("{0:F2} {1:00}:{2:D3} {3:N0} {0:0.0}", 1.256, 7, -4, 1234567), "1.26 07:-004 1,234,567 1.3");
    EXPECT_EQ(Format("{0} {1:F3}", Vector2{1, -2.26f}, Vector3{0.5f, 0, -1}), "(1.0, -2.3) (0.500, 0.000, -1.000)");
    // Doubled braces become single ones, while an index without an argument, a name or an unclosed
    // brace stays as written.
    EXPECT_EQ(Format("{{0}} {5} {x} {", 1), "{0} {5} {x} {");
}

TEST(Format, WritesEveryWholeNumberExactlyInEveryStyle) {
    // A double cannot hold numbers of this size exactly, so a detour through one would show in the
    // last digits. P0 also multiplies by 100, which takes the result beyond 64 bits.
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    const std::tuple<std::int64_t, std::string_view, std::string_view> cases[] = {
        {Max - 1, "N0", "9,223,372,036,854,775,806"},
        {Max, "N0", "9,223,372,036,854,775,807"},
        {Min, "N0", "-9,223,372,036,854,775,808"},
        {Min + 1, "N2", "-9,223,372,036,854,775,807.00"},
        {-100, "N0", "-100"},
        {-1000, "N0", "-1,000"},
        {0, "N0", "0"},
        {Max - 1, "F1", "9223372036854775806.0"},
        {Min, "D22", "-0009223372036854775808"},
        {Max, "000.0", "9223372036854775807.0"},
        {Min, "P0", "-922337203685477580800 %"},
        {0, "P1", "0.0 %"},
        {Max, "X", "7FFFFFFFFFFFFFFF"},
    };
    for (const auto& [value, style, expected] : cases)
        EXPECT_EQ(Format("{0:" + std::string(style) + "}", value), expected) << value << ' ' << style;
}

TEST(JsonDepth, CountsBracketsOutsideTexts) {
    // Only JSON has a depth, so each text must be JSON; escapes are what could fool the count.
    const std::pair<std::string_view, int> cases[] = {
        {"12", 0},
        {R"("[{")", 0},
        {R"({"a": 1, "b": [2, {}]})", 3},
        {R"([[1], [[2]], 3])", 3},
        {R"({"[\"{": "\\", "b": ["]\"[", "\u005b"]})", 2},
        {R"(["[", "\"[["])", 1},
        {R"([{"\\\"]": [[]]}, "}"])", 4},
    };
    for (const auto& [text, depth] : cases) {
        ASSERT_TRUE(nlohmann::json::accept(text)) << text;
        EXPECT_EQ(JsonDepth(text), depth) << text;
    }
    // A count that called itself for each bracket would go 100,000 calls deep here.
    EXPECT_EQ(JsonDepth(std::string(100'000, '[') + std::string(100'000, ']')), 100'000);
}

TEST(Random, RangesKeepTheirBoundsAndSeedsRepeat) {
    Random random(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(random.Range(-1, 2));
    // For whole numbers the upper bound is left out: -1 to 2 yields -1, 0 and 1. The fixed seed
    // makes the draws the same in each run.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // An empty range returns its bound.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(3.f, 3.f), 3.f);
    EXPECT_EQ(Random(7).Next(), Random(7).Next());
    EXPECT_NE(Random(7).Next(), Random(8).Next());
}

TEST(Curve, PassesThroughItsKeysAndHoldsItsEnds) {
    // Between keys the value runs straight: a quarter of the way from 0 to 2 is 0.5. Before the
    // first key and after the last it keeps their values.
    const Curve line = Curve::Linear({{0, 0}, {1, 2}, {2, 0}});
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 1);
    EXPECT_EQ(line.Evaluate(-1), 0);
    EXPECT_EQ(line.Evaluate(9), 0);
    EXPECT_NEAR(Curve::Sampled([](float t) { return t * t; }).Evaluate(0.3f), 0.09f, 1e-4f);
}
