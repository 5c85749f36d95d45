#include "game/services/sharing/Gfycat.h"

#include "engine/core/Config.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/JsonDepth.h"
#include "platform/JsonFile.h"
#include "platform/http/HttpRequest.h"

#include <nlohmann/json.hpp>

namespace {

/// Under which name, and with what proof, the file may be dropped.
struct Ticket {
    std::string Name;
    std::string Secret;
};

std::string TextOf(const Json& json, const char* member) {
    return json.contains(member) && json[member].is_string() ? json[member].get<std::string>() : "";
}

/// Logs the reply without its secret. One that cannot be parsed may hold it anywhere, and is left out.
Ticket ReadTicket(const std::string& reply) {
    // A ticket is one flat object; anything that nests deeply would only overflow the stack as it is written out.
    constexpr int MaxDepth = 4;
    Json json = JsonDepth(reply) > MaxDepth ? Json() : Json::parse(reply, nullptr, false);
    const Ticket ticket{TextOf(json, "gfyname"), TextOf(json, "secret")};
    if (json.contains("secret"))
        json["secret"] = "***";
    Console::Info(Format("Response: {0}", json.is_object() ? JsonText(json) : "not a JSON object"));
    return ticket;
}

} // namespace

Routine Gfycat::Upload(std::string imagePath, std::string, std::string, std::string, OnUploaded) {
    if (IsUploading)
        co_return;
    const Running running;
    const std::optional<std::string> image = ReadFile(imagePath);
    if (!image)
        co_return;
    const std::string server = Config::Text("spareUpload.server");
    const std::string dropServer = Config::Text("spareUpload.dropServer");
    if (server.empty() || dropServer.empty()) {
        ReportFailure("Nothing can be uploaded without the settings spareUpload.server and spareUpload.dropServer");
        co_return;
    }

    const HttpRequest naming = HttpRequest::Post(server + "/v1/gfycats", "application/json",
                                                 "{ 'title':'Tumblerun!', 'description':'Zonk!' }");
    while (!naming.IsDone())
        co_await NextFrame();
    const Ticket ticket = ReadTicket(naming.Reply());
    if (ticket.Name.empty() || Interrupt)
        co_return;

    const HttpRequest drop = HttpRequest::PostForm(
        dropServer + "/", {{"secret", ticket.Secret, "", ""}, {ticket.Name, *image, ticket.Name, ""}});
    while (!drop.IsDone())
        co_await NextFrame();
    Console::Info(drop.Error().value_or("Form upload complete!"));
}
