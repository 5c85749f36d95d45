/*
 * Fills in reports and stores each as a JSON file of its own. CreateReport and SendReport both
 * answer through MainThread::Post, and SendReport counts its failures for later reports. Pump only
 * measures the frame time that Write puts into the file, so sending works without it.
 */
#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Identity.h"
#include "platform/device/SystemInfo.h"
#include "platform/feedback/ReportClient.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

Json ToJson(const std::vector<UserReport::Entry>& entries) {
    Json json = Json::object();
    // The entries keep their order. A repeated name keeps its first place but takes the last
    // value.
    for (const UserReport::Entry& entry : entries)
        json[entry.Name] = entry.Value;
    return json;
}

class LocalReportClient final : public ReportClient {
public:
    bool IsConfigured() const override { return Configured; }
    void Configure() override { Configured = true; }

    void CreateReport(std::function<void(UserReport)> created) override {
        MainThread::Post([created] {
            // Settings and device data are read when this step runs, not when the report was asked
            // for.
            created({.ProjectId = Config::Text("feedback.projectId"),
                     .DeviceMetadata = {{"Platform", std::string(ToString(Application::Platform()))},
                                        {"Version", TUMBLERUN_VERSION},
                                        {"OperatingSystem", SystemInfo::OperatingSystem()},
                                        {"Language", SystemInfo::LanguageCode()},
                                        {"Install", InstallIdentifier()}}});
        });
    }

    void SendReport(UserReport report, std::function<void(bool, UserReport)> sent) override {
        MainThread::Post([=, this] {
            // Nothing is written before Configure or under the fault, yet the caller still gets an
            // answer, and the failure counts.
            const bool success = Configured && !Faults::Has(Fault::Feedback) && Write(report);
            Failures += !success;
            // The result of Send is ignored: a report that was written counts as sent even if the
            // event is lost.
            if (success && SendEventsToAnalytics)
                Analytics::Get().Send("feedback.sent", {});
            sent(success, report);
        });
    }

    Routine Pump() override {
        co_await EndOfFrame();
        // Stays 0 in the reports until Pump has first run to its end.
        FrameSeconds = Time::UnscaledDelta();
    }

private:
    bool Write(const UserReport& report) const {
        Json json{{"time", UtcTimestamp()},
                  {"project", report.ProjectId},
                  {"summary", report.Summary},
                  {"fields", ToJson(report.Fields)},
                  {"dimensions", ToJson(report.Dimensions)},
                  {"device", ToJson(report.DeviceMetadata)},
                  {"frameSeconds", FrameSeconds}};
        // The count is raised only after Write, so a report tells of earlier failures and not its
        // own. After two failures the next report says 2, and so does the one after a success,
        // since nothing resets the count.
        if (SelfReporting)
            json["failedSends"] = Failures;
        // A random name keeps reports from overwriting each other, even within the same second.
        // WriteJson makes the folder for the first one.
        return WriteJson(Application::DataDir() / "feedback" / fmt::format("{}.json", RandomIdentifier()), json);
    }

    bool Configured = false;
    int Failures = 0;
    float FrameSeconds = 0;
};

} // namespace

std::unique_ptr<ReportClient> ReportClient::MakeLocal() {
    return std::make_unique<LocalReportClient>();
}
