#pragma once

#include "game/menus/BackMenu.h"
#include "platform/feedback/ReportClient.h"

#include <optional>

class TextInput;
class TweenCollection;

/// The form for a bug report or comment. It stays open, with its text, until the report has gone through.
class FeedbackMenu : public BackMenu {
public:
    static constexpr const char* WaitId = "FbkWait";
    static constexpr const char* KeySubmit = "FbkSubmit";
    static constexpr const char* KeyDone = "FbkDone";

    bool SelfReporting = false; ///< Both are switches of the report client, set by the form that configures it.
    bool UseAnalytics = true;
    Ref<TextInput> IptSumm;
    Ref<TextInput> IptDesc;
    Ref<TweenCollection> TwnSumm; ///< Their loops point out a field that is still empty.
    Ref<TweenCollection> TwnDesc;

    bool IsSubmitting() const { return Submitting; }

    /// The send button.
    void Activate();
    /// Plays the form out; its template then removes it.
    void Deactivate();

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }
    void OnFrame() override;

private:
    void Init();
    void Create();
    void Submit();
    static void OnSent(Ref<FeedbackMenu> form, bool success);

    Ref<TweenCollection> Twn;
    std::optional<UserReport> CurrUserReport; ///< Without the player's texts, which go into the copy that is sent.
    bool Submitting = false;
    bool IsCreating = false;
};
