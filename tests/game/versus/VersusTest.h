#pragma once

#include "BrambleFramework/crypto/SecurePrefs.h"
#include "BrambleFramework/localisation/LocText.h"
#include "engine/ui/graphics/Text.h"
#include "game/foundation/Keys.h"
#include "game/foundation/currency/Coins.h"
#include "game/foundation/resources/ResourceNames.h"
#include "game/gameplay/Layers.h"
#include "game/gameplay/player/Player.h"
#include "game/modes/versus/Versus.h"
#include "game/modes/versus/VsResultMenu.h"
#include "game/rewards/avatars/Avatars.h"
#include "platform/multiplayer/Multiplayer.h"
#include "support/EventSpy.h"
#include "support/GameTest.h"
#include "support/RelayProcess.h"

/// The whole game and a real relay. Game time runs only when a test lets it and stands still while the test waits for
/// the network, so that a busy machine changes no outcome.
class VersusTest : public GameTest {
protected:
    static constexpr int Purse = 1000;
    static constexpr double Patience = 60; ///< Seconds by the wall clock.

    /// Game time may run far ahead of the relay's, and so may the messages.
    explicit VersusTest(std::vector<std::string> relayOptions = {"--max-rate", "100000"}) : Relay(relayOptions) {}

    void SetUp() override {}

    /// Starts the game, as a player who has been told how to run unless `ToldHowToRun` says otherwise, and waits on the
    /// title screen.
    void Open(int coins = Purse, int shields = 0, AvatarRsc avatar = AvatarRsc::A000_ZonkBoy) {
        Configure(RelaySettings());
        Configure(R"({"multiplayer": {"headlessSpeed": 0, "timeoutSeconds": 3}})");
        Configure(Overrides());
        StartEngine();
        Started();
        if (ToldHowToRun)
            Prefs::SetInt(Keys::TuteMoveTouch, 1);
        SecurePrefs::SetInt(Keys::Coins, coins);
        SecurePrefs::SetInt(Keys::Shields, shields);
        StartUp();
        Avatars::SetUnlocks({int(avatar)});
        Avatars::SetIdx(int(avatar));
        Boot();
        // Done now, it cannot make the game fall silent in a match.
        ResourceNames::Preload(Avatars::GetActiveDefinition().Theme);
    }

    /// Where this game finds the relay.
    virtual std::string RelaySettings() const { return Relay.Settings(); }
    /// Settings that take the place of those above.
    virtual std::string Overrides() const { return "{}"; }

    /// Runs once the engine has started, before the game does.
    virtual void Started() {}

    /// Runs frames in which next to no game time passes.
    [[nodiscard]] bool Await(const std::function<bool()>& condition) {
        const float usual = std::exchange(FrameTime, 1e-6f);
        const bool met = RunUntilReally(condition, Patience);
        FrameTime = usual;
        return met;
    }

    void ChooseStake(int anteId) {
        Tap("BtnPlay");
        Tap(Format("BtnAnte{0}", anteId));
    }

    /// Returns once this player is in a room.
    void Search(int anteId) {
        ChooseStake(anteId);
        ASSERT_TRUE(RunUntilReally(Versus::Active, Patience));
    }

    /// Plays the result screen to its end, and goes on to the title screen.
    void ExpectResult(std::string_view key, int coins) {
        ASSERT_TRUE(Await([] { return FindUi("VsResultMenu") != nullptr; }));
        EXPECT_EQ(Scene::Find<VsResultMenu>()->LocResult->GetKey(), key);
        WaitFor("BtnRestart", 20);
        EXPECT_FALSE(FindUi("VsTimerMenu"));
        Restart();
        ExpectUsableTitle(coins);
    }

    void ExpectError(std::string_view key = "ErrOcc") {
        ASSERT_TRUE(Await([this] { return Messages.Count() > 0; }));
        EXPECT_EQ(Messages.Last().Body, key);
        Tap("ModalMsgMenu/BtnOk");
        ExpectUsableTitle(Purse);
        EXPECT_EQ(Messages.Count(), 1);
    }

    void ExpectUsableTitle(int coins) {
        EXPECT_FALSE(Versus::Active());
        EXPECT_EQ(Versus::CurrAnte, 0);
        EXPECT_EQ(Coins::Get(), coins);
        Tap("BtnPlay");
        Tap("AnteMenu/BtnClose");
        WaitFor("BtnPlay");
    }

    static SceneObject& Avatar() { return *Scene::FindWithTag(Tags::Player); }
    static SceneObject* Opponent() { return Scene::FindWithTag(Tags::PlrNetRemote); }
    static std::string Shown(std::string_view label) { return FindUi(label) ? FindUi(label)->Get<Text>()->Value : ""; }

    RelayProcess Relay;
    bool ToldHowToRun = true;
    EventSpy<ModalMsgEventArgs> Messages{EventManager::OnModalMsg};
};
