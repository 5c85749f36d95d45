/*
 * Checks the outcome of a finished request and reports failures twice: the log gets the details,
 * the player a general message.
 */
#include "game/services/sharing/ImageHost.h"

#include "platform/http/HttpRequest.h"

bool ImageHostBase::ContainsResponse(const HttpRequest& request, const std::string& url) {
    // The error is tested first, so a failed request with an empty reply is reported with its own
    // cause.
    if (request.Error())
        ReportFailure(Format("WWW error response from {0}: {1}", url, *request.Error()));
    else if (request.Reply().empty())
        ReportFailure(Format("Empty response from {0}", url));
    else
        return true;
    return false;
}

void ImageHostBase::ReportFailure(std::string_view logEntry) {
    LogWrap::LogError(logEntry);
    EventManager::FireModalMsg({true, "Err", "ErrOcc", ModalMsgId::None});
}
