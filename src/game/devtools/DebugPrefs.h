#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <string>

class Text;
class TextInput;

/// Clears and sets groups of stored values, in a scene that is opened instead of the game. It writes the store
/// directly, so the changes count once the game is loaded.
class DebugPrefs : public Component {
public:
    Ref<TextInput> IptAmount; ///< The number for the three setters.
    Ref<Text> TxtOutput;
    Color ColNormal = Colors::White; ///< Becomes the colour that `TxtOutput` is laid out in.
    Color ColError{1, 0, 0, 1};

    /// Also quits, where a program may.
    void ClkResetAll();
    void ClkResetAchievements();
    void ClkResetAvatars();
    void ClkResetChallenge();
    void ClkResetCloud();
    void ClkResetCoins();
    void ClkResetOptions();
    void ClkResetQuest();
    void ClkResetShields();
    void ClkResetStats();
    void ClkResetTimers();
    void ClkSetAvatars();
    void ClkSetChallenge();
    void ClkSetCoins();
    void ClkSetShields();
    void ClkLoadGame();

    /// Both show the text and write it to the console.
    void Output(const std::string& text);
    void OutputError(const std::string& text);

protected:
    void OnCreate() override;

private:
    /// Stores the typed number under `key` and reports it after `done`, or else shows `complaint`.
    void StoreAmount(std::string_view key, std::string_view done, const std::string& complaint);
};
