#pragma once

#include "BrambleFramework/logging/LogWrap.h"
#include "game/foundation/events/EventManager.h"

#include <functional>

class HttpRequest;

/// What does not depend on which image host it is.
class ImageHostBase {
public:
    using OnUploaded = std::function<void(const std::string& link)>;

    /// Whether a finished request to `url` brought a reply. If not, the log and the player are told.
    static bool ContainsResponse(const HttpRequest& request, const std::string& url);

protected:
    static void ReportFailure(std::string_view logEntry);
};

/// The state of the client of one image host, which uploads one file at a time.
template <class Client>
class ImageHost : public ImageHostBase {
public:
    static inline bool IsUploading = false;
    static inline float Progress = 0;     ///< Of the running or last upload, 0 to 1.
    static inline std::string Link;       ///< The page of what was uploaded since the last restart.
    static inline bool Interrupt = false; ///< The running upload is to end at its next step.

    static void Init() { EventManager::OnRestart.Subscribe(&OnRestart); }
    static void Stop() { Interrupt = IsUploading; }

protected:
    /// Marks an upload as running for as long as its routine lives, which may be cut short with its object.
    class Running {
    public:
        Running() {
            IsUploading = true;
            Progress = 0;
        }
        Running(const Running&) = delete;
        ~Running() {
            if (Interrupt)
                LogWrap::LogFormat(LogCat::Game, "{0} upload was stopped at progress {1}", Client::Name, Progress);
            Interrupt = IsUploading = false;
        }
    };

private:
    static void OnRestart() { Link.clear(); }
};
