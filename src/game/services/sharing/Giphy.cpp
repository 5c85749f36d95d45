/*
 * Uploads one file as a multipart form, follows it frame by frame, and turns the id in the reply
 * into a page link. The state lives in the static members of ImageHost: Running marks the upload
 * as active, Progress feeds whoever shows it, and Interrupt ends the wait. On success Link is set
 * before the callback runs, and it stays for later use.
 */
#include "game/services/sharing/Giphy.h"

#include "BrambleFramework/Capture/Capture.h"
#include "engine/core/Application.h"
#include "engine/core/Config.h"
#include "engine/core/Files.h"
#include "platform/JsonFile.h"
#include "platform/http/HttpRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr float UploadShare = 0.9f; ///< Of the progress; the rest is the reply.

/// The id goes into a link that is opened, so nothing but letters and digits will do.
std::optional<std::string> ImageId(const std::string& reply) {
    // With exceptions off, bad JSON becomes a discarded value, for which contains is false, so it
    // ends as nullopt like a missing id.
    const Json json = Json::parse(reply, nullptr, false);
    if (!json.contains("data") || !json["data"].contains("id") || !json["data"]["id"].is_string())
        return std::nullopt;
    const std::string id = json["data"]["id"];
    // The bound of 0x80 keeps out bytes that a locale might count as letters. "aB3" passes and
    // "a/b" does not; all_of also accepts an empty text, hence the extra test below.
    const bool plain = std::ranges::all_of(id, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
    return plain && !id.empty() ? std::optional(id) : std::nullopt;
}

/// Trimmed, and without the key, which a host may quote back.
std::string ForLog(std::string reply, const std::string& key) {
    constexpr std::string_view Blanks = " \t\r\n";
    constexpr std::string_view Mask = "***";
    // The search goes on behind the mask, so it never looks at its own output. The key must not be
    // empty, as it would match at every position and the loop would not end; Upload turns an empty
    // key away beforehand.
    for (std::size_t at = 0; (at = reply.find(key, at)) != std::string::npos; at += Mask.size())
        reply.replace(at, key.size(), Mask);
    // For a text of blanks only, npos + 1 is 0 and everything is erased.
    reply.erase(reply.find_last_not_of(Blanks) + 1);
    return reply.erase(0, reply.find_first_not_of(Blanks));
}

} // namespace

std::string Giphy::UserName() {
    return Config::Text("upload.user");
}

std::string Giphy::KeyPrivate() {
    return Config::Text("upload.key");
}

std::string Giphy::UrlGiphy() {
    return Config::Text("upload.server") + "/v1/gifs";
}

Routine Giphy::Upload(std::string imagePath, std::string mime, std::string tags, OnUploaded onComplete) {
    // This must come before Running is made: its destructor would clear IsUploading for the upload
    // that is still going on.
    if (IsUploading)
        co_return;
    const Running running;
    const std::optional<std::string> image = ReadFile(imagePath);
    if (!image)
        co_return;
    if (Config::Text("upload.server").empty() || Config::Text("upload.site").empty() || KeyPrivate().empty()) {
        ReportFailure("Nothing can be uploaded without the settings upload.server, upload.site and upload.key");
        co_return;
    }

    const std::string url = UrlGiphy();
    const HttpRequest request = HttpRequest::PostForm(url, {{"api_key", KeyPrivate(), "", ""},
                                                            {"username", UserName(), "", ""},
                                                            {"tags", tags, "", ""},
                                                            {"file", *image, Capture::Filename + ".gif", mime}});
    LogWrap::LogFormat(LogCat::Game, "Uploading {0} to {1} with tags={2}", imagePath, url, tags);

    while (!Interrupt && !request.IsDone()) {
        co_await NextFrame();
        // Half of the file sent gives 0.45; all sent and half of the reply received gives 0.95. On
        // an iPhone Progress stays 0 until a reply is in.
        if (Application::Platform() != Device::IPhone)
            Progress = UploadShare * request.UploadProgress() + (1 - UploadShare) * request.DownloadProgress();
    }
    // A stopped upload reports no failure to the player; the destructor of Running logs it.
    if (!Interrupt && ContainsResponse(request, url)) {
        Progress = 1;
        ReadReply(request.Reply(), onComplete);
    }
}

void Giphy::ReadReply(const std::string& reply, const OnUploaded& onComplete) {
    const std::optional<std::string> id = ImageId(reply);
    // A reply without a usable id is only logged: Link keeps its value and the callback is not
    // called.
    if (!id)
        return LogWrap::LogErrorFormat("Giphy upload response error. JSON: {0}", ForLog(reply, KeyPrivate()));
    Link = Format("{0}/gifs/{1}", Config::Text("upload.site"), *id);
    LogWrap::LogFormat(LogCat::Game, "Success: Link = {0}. JSON: {1}", Link, ForLog(reply, KeyPrivate()));
    onComplete(Link);
}
