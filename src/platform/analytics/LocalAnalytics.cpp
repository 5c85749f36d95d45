/*
 * Writes each event as one JSON line and keeps the log within its bound by moving a full file
 * aside. Send builds the line and weighs it against half the bound, and Append makes room and
 * writes. Failures come back as results, and only the first failed write is logged.
 */
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Identity.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

class LocalAnalytics final : public Analytics {
public:
    AnalyticsResult Send(const std::string& event, const std::vector<AnalyticsParameter>& parameters) override {
        Json data = Json::object();
        // Of two parameters with the same name, the later value stays.
        for (const AnalyticsParameter& parameter : parameters)
            std::visit([&](const auto& value) { data[parameter.Name] = value; }, parameter.Value);
        const std::string line = JsonText({{"time", UtcTimestamp()}, {"event", event}, {"data", data}}) + "\n";

        // Half for each of the two files: a bound of 1000 bytes lets each grow to 500.
        const double fileLimit = Config::Number("analytics.maxBytes") / 2;
        // Such a line would not fit even into an empty file.
        if (double(line.size()) > fileLimit)
            return AnalyticsResult::SizeLimitReached;
        return !Faults::Has(Fault::Analytics) && Append(line, fileLimit) ? AnalyticsResult::Ok
                                                                         : AnalyticsResult::StorageError;
    }

private:
    bool Append(const std::string& line, double fileLimit) {
        const std::filesystem::path path = Application::DataDir() / "analytics.jsonl";
        std::error_code error;
        // With a limit of 500, a file of 450 bytes takes a line of 50 but is moved aside for one
        // of 51. If the size cannot be read, as before the first event, nothing is moved.
        if (const std::uintmax_t size = file_size(path, error); !error && double(size + line.size()) > fileLimit) {
            // This replaces the previous old file, whose events are lost. If it fails, the line is
            // not added, which keeps the file within its limit.
            rename(path, Application::DataDir() / "analytics.old.jsonl", error);
            if (error)
                return false;
        }
        const std::string problem = AppendFile(path, line);
        // Once is enough: every event of the run would fail alike.
        if (!problem.empty() && !Complained) {
            Complained = true;
            Console::Warning(fmt::format("Could not add to {}: {}", path.string(), problem));
        }
        return problem.empty();
    }

    bool Complained = false;
};

} // namespace

std::unique_ptr<Analytics> Analytics::MakeLocal() {
    return std::make_unique<LocalAnalytics>();
}
