/*
 * Runs the feedback form from an empty report to a sent one. Init configures the shared client if
 * needed and asks for a report, which arrives later in a callback. Activate checks the two texts
 * and hands over to Submit, which sends a filled copy; OnSent then closes the form or leaves it
 * open for another try. Replies can outlive the form, so the callbacks hold a Ref and test it
 * before use.
 */
#include "game/services/feedback/FeedbackMenu.h"

#include "BrambleFramework/logging/LogWrap.h"
#include "BrambleFramework/tween/TweenCollection.h"
#include "engine/ui/controls/TextInput.h"
#include "game/foundation/events/EventManager.h"

#include <utility>

namespace {

constexpr std::string_view UserUpdater = "UserUpdater";
constexpr float DoneSeconds = 1;

std::string PlatformVersion(const UserReport& report) {
    std::string platform = "Unknown";
    std::string version = "0.0";
    // Entries may come in any order, and the last of a name wins. Platform "Android" and Version
    // "14" give "Android.14"; with neither entry the result is "Unknown.0.0".
    for (const UserReport::Entry& entry : report.DeviceMetadata) {
        if (entry.Name == "Platform")
            platform = entry.Value;
        else if (entry.Name == "Version")
            version = entry.Value;
    }
    return Format("{0}.{1}", platform, version);
}

} // namespace

void FeedbackMenu::OnCreate() {
    BackMenu::OnCreate();
    Twn = Owner().Get<TweenCollection>();
}

void FeedbackMenu::Init() {
    // The client is shared, so a form that finds it configured leaves its switches as they are.
    if (ReportClient& client = ReportClient::Get(); !client.IsConfigured()) {
        client.Configure();
        client.SelfReporting = SelfReporting;
        client.SendEventsToAnalytics = UseAnalytics;
    }
    Create();
}

void FeedbackMenu::OnFrame() {
    // The pump started a frame earlier is stopped first, so that pumps do not pile up under this
    // key.
    StopRoutine(UserUpdater);
    StartRoutine(UserUpdater, ReportClient::Get().Pump());
}

void FeedbackMenu::Create() {
    // The exchange tests and sets the flag in one step; a second call does nothing until the first
    // report has arrived.
    if (std::exchange(IsCreating, true))
        return;
    ReportClient::Get().CreateReport([form = Ref<FeedbackMenu>(this)](UserReport report) {
        if (!form)
            return;
        if (report.ProjectId.empty())
            LogWrap::LogError(
                "User report project ID not set - set up cloud services or manually specify a project identifier");
        report.Dimensions.push_back({"Platform.Version", PlatformVersion(report)});
        form->IsCreating = false;
        form->CurrUserReport = std::move(report);
    });
}

void FeedbackMenu::Activate() {
    // Both texts must be filled in; otherwise the loop runs on each empty field and nothing is
    // sent.
    if (!IptSumm->Value.empty() && !IptDesc->Value.empty())
        return Submit();
    if (IptSumm->Value.empty())
        TwnSumm->RunTweenLoops();
    if (IptDesc->Value.empty())
        TwnDesc->RunTweenLoops();
}

void FeedbackMenu::Submit() {
    // Ignores a second press while sending, and a press before the report has arrived.
    if (Submitting || !CurrUserReport)
        return;
    Submitting = true;

    // The texts go into a copy, so a retry after a failure starts from the clean report and does
    // not add a second Description.
    UserReport report = *CurrUserReport;
    report.Summary = IptSumm->Value;
    report.Fields.push_back({"Description", IptDesc->Value});
    // The wait screen is opened before sending, so that the closing event in OnSent comes after
    // it.
    EventManager::FireWait({true, WaitId, KeySubmit, 0});
    EventManager::FireFeedback(FeedbackEventArgs(FeedbackState::Submit));
    ReportClient::Get().SendReport(std::move(report), [form = Ref<FeedbackMenu>(this)](
                                                          bool success, const UserReport&) { OnSent(form, success); });
}

// The wait screen must close even if the form has gone meanwhile.
void FeedbackMenu::OnSent(Ref<FeedbackMenu> form, bool success) {
    if (success) {
        EventManager::FireWait({false, WaitId, KeyDone, DoneSeconds});
    } else {
        EventManager::FireWait({false, WaitId, "", 0});
        EventManager::FireModalMsg({false, "Error", "Could not connect to online services", ModalMsgId::None});
    }
    if (!form)
        return;
    // After a failure this lets the player send again. After a success the report is dropped as
    // well, so a press while the form plays out does nothing.
    form->Submitting = false;
    if (success) {
        form->CurrUserReport.reset();
        form->Deactivate();
    }
}

void FeedbackMenu::Deactivate() {
    EventManager::FireFeedback(FeedbackEventArgs(FeedbackState::Close));
    Twn->RunTweenOuts();
}
