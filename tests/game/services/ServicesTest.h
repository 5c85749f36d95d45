#pragma once

#include "support/GameTest.h"

/// The game on a device that each test chooses, with a services file that outlives any one data folder.
class ServicesTest : public GameTest {
protected:
    void SetUp() override {}

    /// Starts the engine only.
    void SwitchOn(Device device, std::string_view account = "Ann");
    /// Plays in a process and a data folder of its own, as the managers start once a process. Comes before `SwitchOn`.
    void OnAnotherPhone(std::string_view account, const std::function<void()>& play);

    /// Moves the running avatar, so that the score is `distance`.
    void Advance(float distance);

    /// What the first text on or below that element says.
    static std::string TextOf(std::string_view element);
    /// Runs until that element has gone.
    [[nodiscard]] bool Closes(std::string_view element);

    std::filesystem::path ServicesFile() const { return Temp.Path() / "services.db"; }
};
