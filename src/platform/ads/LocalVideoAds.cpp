/*
 * Plays a VideoCard in place of a rewarded video. News to the listeners goes through
 * MainThread::Post, so none of them is called from inside Initialise or Show. Show sets Showing,
 * and the end of the card posts the step that clears it and passes on the outcome. An unplayable
 * video takes a shorter path to the same OnAdsFinish.
 */
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "engine/core/MainThread.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "platform/Faults.h"
#include "platform/ads/VideoCard.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

class LocalVideoAds final : public VideoAds {
public:
    bool IsSupported() const override { return Application::IsPhone() || Application::IsEditor(); }
    std::string Version() const override { return "Local videos 1.0"; }
    void SetDebugMode(bool on) override { Debug = on; }

    void Initialise(const std::string& gameId, bool) override {
        // Initialised stays false after this, so no placement is ready and a Show ends as Failed.
        if (!IsSupported() || gameId.empty())
            return Complain("videos need a supported platform and a game identifier");
        MainThread::Post([this] {
            Initialised = true;
            for (const std::string& placement : Config::Names("ads.placements"))
                if (IsReady(placement))
                    Tell([&](VideoAdsListener& listener) { listener.OnAdsReady(placement); });
        });
    }

    void AddListener(VideoAdsListener& listener) override { Listeners.push_back(&listener); }
    // Takes out every entry of the listener, even if it was added twice and so heard everything
    // twice.
    void RemoveListener(VideoAdsListener& listener) override { std::erase(Listeners, &listener); }

    bool IsReady(const std::string& placement) const override {
        // Only one video runs at a time: while it shows, no placement is ready.
        return Initialised && !Showing && !Faults::Has(Fault::LoadVideo) &&
               Config::Flag("ads.placements." + placement) && !Resources::Paths(VideoCard::Path).empty();
    }

    void Show(const std::string& placement) override {
        if (Debug)
            Console::Info(fmt::format("Asked for the video of {}.", placement));
        // The ShowVideo fault is tested here and not in IsReady, so a placement can report itself
        // ready and still fail when shown.
        const bool playable = IsReady(placement) && !Faults::Has(Fault::ShowVideo);
        const TemplatePtr card = playable ? Resources::Load<Template>(VideoCard::Path) : nullptr;
        if (!card) {
            Complain(fmt::format("no video could be shown for {}", placement));
            // Showing is left as it is, since a video that is already running may be the reason
            // for the refusal.
            return MainThread::Post([=, this] { Finish(placement, VideoOutcome::Failed); });
        }

        Showing = true;
        card->InstantiateAs<VideoCard>().OnEnd = [=, this](VideoOutcome outcome) {
            MainThread::Post([=, this] {
                // Cleared before the listeners hear of the end, so that one of them can call Show
                // again from OnAdsFinish.
                Showing = false;
                Finish(placement, outcome);
            });
        };
        MainThread::Post([=, this] { Tell([&](VideoAdsListener& listener) { listener.OnAdsStart(placement); }); });
    }

    bool IsShowing() const override { return Showing; }

private:
    void Tell(const std::function<void(VideoAdsListener&)>& news) {
        // Goes through a copy, since a listener may add or remove listeners while it is told. The
        // search then skips those removed meanwhile: if the first of two removes the second, the
        // second is still in the copy but is not called, as it may be gone.
        for (VideoAdsListener* listener : std::vector(Listeners))
            if (std::ranges::find(Listeners, listener) != Listeners.end())
                news(*listener);
    }

    void Finish(const std::string& placement, VideoOutcome outcome) {
        Tell([&](VideoAdsListener& listener) { listener.OnAdsFinish(placement, outcome); });
    }

    void Complain(std::string message) {
        MainThread::Post([=, this] { Tell([&](VideoAdsListener& listener) { listener.OnAdsError(message); }); });
    }

    std::vector<VideoAdsListener*> Listeners;
    bool Debug = false;
    bool Initialised = false;
    bool Showing = false;
};

} // namespace

std::unique_ptr<VideoAds> VideoAds::MakeLocal() {
    return std::make_unique<LocalVideoAds>();
}
