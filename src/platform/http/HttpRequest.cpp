#include "platform/http/HttpRequest.h"

#include "engine/core/MainThread.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

constexpr long ConnectSeconds = 15;
constexpr long StallSeconds = 30;
constexpr long MaxRedirects = 5;
constexpr std::size_t MaxReplyBytes = 16 << 20;

std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* reply) {
    std::string& text = *static_cast<std::string*>(reply);
    if (text.size() + count > MaxReplyBytes)
        return 0;
    text.append(bytes, count);
    return count;
}

} // namespace

struct HttpRequest::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_TIME, StallSeconds);
        // Aborting must not wait for a name that is still being looked up.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, &Reply);
        curl_multi_add_handle(Multi, Easy);
        MainThread::OnPoll.Subscribe({this, &Transfer::Poll});
    }

    ~Transfer() {
        MainThread::OnPoll.Unsubscribe({this, &Transfer::Poll});
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
        curl_mime_free(Form);
        curl_slist_free_all(Headers);
    }

    void Poll() {
        int count = 0;
        curl_multi_perform(Multi, &count);
        const CURLMsg* ending = curl_multi_info_read(Multi, &count);
        if (!ending)
            return;
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        if (ending->data.result != CURLE_OK)
            Error = curl_easy_strerror(ending->data.result);
        else if (status >= 400)
            Error = fmt::format("HTTP status {}", status);
        Done = true;
    }

    float Progress(CURLINFO movedBytes, CURLINFO totalBytes) const {
        if (Done && !Error)
            return 1;
        curl_off_t moved = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(Easy, movedBytes, &moved);
        curl_easy_getinfo(Easy, totalBytes, &total);
        return total > 0 ? float(moved) / float(total) : 0;
    }

    CURL* Easy = curl_easy_init();
    CURLM* Multi = curl_multi_init();
    curl_mime* Form = nullptr;
    curl_slist* Headers = nullptr;
    std::string Reply;
    std::optional<std::string> Error;
    bool Done = false;
};

HttpRequest::HttpRequest(const std::string& url) : State(std::make_unique<Transfer>(url)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url) {
    return HttpRequest(url);
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& contentType, const std::string& body) {
    HttpRequest request(url);
    Transfer& transfer = *request.State;
    transfer.Headers = curl_slist_append(nullptr, fmt::format("Content-Type: {}", contentType).c_str());
    curl_easy_setopt(transfer.Easy, CURLOPT_HTTPHEADER, transfer.Headers);
    curl_easy_setopt(transfer.Easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(transfer.Easy, CURLOPT_COPYPOSTFIELDS, body.data());
    return request;
}

HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<FormPart>& parts) {
    HttpRequest request(url);
    Transfer& transfer = *request.State;
    transfer.Form = curl_mime_init(transfer.Easy);
    for (const FormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(transfer.Form);
        curl_mime_name(added, part.Name.c_str());
        curl_mime_data(added, part.Content.data(), part.Content.size());
        if (!part.FileName.empty())
            curl_mime_filename(added, part.FileName.c_str());
        if (!part.ContentType.empty())
            curl_mime_type(added, part.ContentType.c_str());
    }
    curl_easy_setopt(transfer.Easy, CURLOPT_MIMEPOST, transfer.Form);
    return request;
}

bool HttpRequest::IsDone() const {
    return State->Done;
}

const std::optional<std::string>& HttpRequest::Error() const {
    return State->Error;
}

const std::string& HttpRequest::Reply() const {
    return State->Reply;
}

float HttpRequest::UploadProgress() const {
    return State->Progress(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
}

float HttpRequest::DownloadProgress() const {
    return State->Progress(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
}
