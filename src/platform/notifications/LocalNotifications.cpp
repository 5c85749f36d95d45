#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "platform/Faults.h"
#include "platform/JsonFile.h"
#include "platform/Process.h"
#include "platform/notifications/Notifications.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>
#include <vector>

namespace {

/// Far more than the gift and the quests ever have waiting at once. The soonest are kept: the game's own reminders lie
/// at most a day ahead, so that no list filled with notices for far-off days can push them out.
constexpr std::size_t MaxPending = 64;
/// Of the notices that fall due together, how many the desktop shows. A phone stacks them in one group; here each is a
/// process and a bubble of its own, and a list left over from a long absence would start them by the hundred.
constexpr std::size_t MaxShownAtOnce = 3;

double SecondsSinceEpoch() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void ShowOnDesktop(const Notification& notification) {
    const std::error_code error = StartDetached({"notify-send", "--app-name=Tumblerun", "--icon=applications-games",
                                                 fmt::format("--hint=boolean:suppress-sound:{}", notification.Silent),
                                                 "--", notification.Title, notification.Message});
    if (error)
        Console::Warning(fmt::format("Could not show a notification with notify-send: {}", error.message()));
}

class LocalNotifications final : public Notifications {
public:
    LocalNotifications() { MainThread::OnPoll.Subscribe({this, &LocalNotifications::DeliverDue}); }
    ~LocalNotifications() override { MainThread::OnPoll.Unsubscribe({this, &LocalNotifications::DeliverDue}); }

    void Resume() override {
        Pending.clear();
        IsRead = true;
        for (Json& entry : ReadJsonList(File(), MaxFileBytes, 2, Fits))
            Pending.emplace(
                entry["due"].get<double>(),
                Notification{.Title = entry["title"], .Message = entry["message"], .Silent = entry["silent"] == true});
        // A list written elsewhere may hold more; it is cut down on the disk too, so that no start reads it whole
        // again.
        if (Bound())
            Store();
    }

    void Schedule(const Notification& notification) override {
        if (Faults::Has(Fault::Notifications))
            return;
        // The list is read once; after that, this process is the only one that writes it.
        if (!IsRead)
            Resume();
        Pending.emplace(SecondsSinceEpoch() + notification.DelaySeconds, notification);
        Bound();
        Store();
    }

    void CancelAll() override {
        Pending.clear();
        Store();
    }

private:
    /// Several times what the notices that are kept take, in any language.
    static constexpr std::size_t MaxFileBytes = 128 << 10;

    static std::filesystem::path File() { return Application::DataDir() / "notifications.json"; }

    static bool Fits(const Json& entry) {
        return entry.is_object() && entry.value("due", Json()).is_number() &&
               entry.value("title", Json()).is_string() && entry.value("message", Json()).is_string();
    }

    void Store() const {
        Json list = Json::array();
        for (const auto& [due, item] : Pending)
            list.push_back({{"due", due}, {"title", item.Title}, {"message", item.Message}, {"silent", item.Silent}});
        WriteJson(File(), list);
    }

    /// Whether any were dropped. Those that are due count for nothing here: they go at the next poll, however many.
    bool Bound() {
        const auto waiting = Pending.upper_bound(SecondsSinceEpoch());
        if (std::distance(waiting, Pending.end()) <= std::ptrdiff_t(MaxPending))
            return false;
        Pending.erase(std::next(waiting, MaxPending), Pending.end());
        return true;
    }

    /// All that are due go at once, and the file is written once for them.
    void DeliverDue() {
        const auto due = Pending.upper_bound(SecondsSinceEpoch());
        if (due == Pending.begin())
            return;
        std::vector<Notification> delivered;
        for (auto entry = Pending.begin(); entry != due; ++entry)
            delivered.push_back(std::move(entry->second));
        Pending.erase(Pending.begin(), due);
        Store();
        // The latest are shown, since of reminders that say the same the latest is the one still true.
        const std::size_t firstShown = delivered.size() - std::min(delivered.size(), MaxShownAtOnce);
        for (std::size_t i = 0; i < delivered.size(); ++i) {
            if (i >= firstShown && !Application::IsHeadless())
                ShowOnDesktop(delivered[i]);
            OnDelivered.Fire(delivered[i]);
        }
    }

    std::multimap<double, Notification> Pending; ///< By the time they are due.
    bool IsRead = false;                         ///< Whether the list on the disk was taken up.
};

} // namespace

std::unique_ptr<Notifications> Notifications::MakeLocal() {
    return std::make_unique<LocalNotifications>();
}
