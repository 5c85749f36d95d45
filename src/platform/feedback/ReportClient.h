#pragma once

#include "engine/routines/Routine.h"
#include "platform/Service.h"

#include <functional>
#include <string>
#include <vector>

/// A player's bug report or comment.
struct UserReport {
    struct Entry {
        std::string Name;
        std::string Value;
    };

    std::string ProjectId;
    std::string Summary;
    std::vector<Entry> Fields;
    std::vector<Entry> Dimensions; ///< What the makers sort reports by.
    std::vector<Entry> DeviceMetadata;
};

/// Carries players' reports to the makers.
class ReportClient : public Service<ReportClient> {
public:
    /// Writes each report as a JSON file into feedback/ in the data folder.
    static std::unique_ptr<ReportClient> MakeLocal();

    bool SelfReporting = false;         ///< The client's own earlier failures go into its reports.
    bool SendEventsToAnalytics = false; ///< It tells the analytics service of each report sent.

    virtual bool IsConfigured() const = 0;
    /// With the defaults. Nothing can be sent before.
    virtual void Configure() = 0;
    /// The report comes with its project identifier and device metadata filled in.
    virtual void CreateReport(std::function<void(UserReport)> created) = 0;
    virtual void SendReport(UserReport report, std::function<void(bool success, UserReport)> sent) = 0;
    /// One frame's work and end-of-frame work. The form runs it every frame; answers do not depend on it.
    virtual Routine Pump() = 0;
};
