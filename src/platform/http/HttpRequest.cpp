/*
 * Runs an HTTP transfer through libcurl on a worker thread and hands the result to the main
 * thread. `Get`, `Post` and `PostForm` set their options on the handle and only then call `Start`,
 * since the worker uses the handle from there on. The worker fills `Body` and `Failure` and sets
 * `Finished`; `Poll` then moves both to `Reply` and `Error`, which callers read. Progress goes
 * straight through atomics.
 */
#include "platform/http/HttpRequest.h"

#include "engine/core/Config.h"
#include "engine/core/MainThread.h"
#include "platform/Faults.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace {

constexpr long MaxRedirects = 5;
constexpr int LongestWaitMs = 100;

CURL* MakeHandle() {
    // libcurl has to be set up before the first handle; a local static does so once, even if two
    // threads get here together.
    [[maybe_unused]] static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_easy_init();
}

long SettingInMs(std::string_view name) {
    return long(Config::Number(name) * 1000);
}

} // namespace

/// The transfer has a thread of its own, since even reading the certificate store takes longer than a frame.
struct HttpRequest::Transfer {
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Without this libcurl may use signals for timeouts, which do not work well with several
        // threads.
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS, SettingInMs("http.connectSeconds"));
        curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, SettingInMs("http.timeoutSeconds"));
        // Aborting must not wait for a name that is still being looked up.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::Collect);
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        MainThread::OnPoll.Subscribe({this, &Transfer::Poll});
    }

    ~Transfer() {
        // The order matters: no `Poll` may arrive any more, then the worker is told, woken and
        // joined, and only after that are the handles it used freed. `Aborted` has to be set
        // before the wake-up, or the worker could go back to waiting.
        MainThread::OnPoll.Unsubscribe({this, &Transfer::Poll});
        Aborted = true;
        curl_multi_wakeup(Multi);
        if (Worker.joinable())
            Worker.join();
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
        curl_mime_free(Form);
        curl_slist_free_all(Headers);
    }

    void Start() {
        if (Faults::Has(Fault::Http)) {
            Failure = curl_easy_strerror(CURLE_COULDNT_CONNECT);
            Finished = true;
        } else {
            Worker = std::thread(&Transfer::Run, this);
        }
    }

    void Run() {
        curl_multi_add_handle(Multi, Easy);
        while (!Aborted) {
            int count = 0;
            curl_multi_perform(Multi, &count);
            Sent = Fraction(CURLINFO_SIZE_UPLOAD_T, CURLINFO_CONTENT_LENGTH_UPLOAD_T);
            Received = Fraction(CURLINFO_SIZE_DOWNLOAD_T, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            if (const CURLMsg* ending = curl_multi_info_read(Multi, &count))
                return Finish(ending->data.result);
            curl_multi_poll(Multi, nullptr, 0, LongestWaitMs, nullptr);
        }
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        // `Collect` refusing bytes is what shows up as a write error here.
        if (result == CURLE_WRITE_ERROR)
            Failure = fmt::format("Reply longer than {} bytes", MaxReplyBytes);
        else if (result != CURLE_OK)
            Failure = curl_easy_strerror(result);
        else if (status >= 300)
            Failure = fmt::format("HTTP status {}", status);
        else
            Sent = Received = 1;
        // Comes last, because it releases `Body` and `Failure` to the main thread.
        Finished = true;
    }

    static std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* context) {
        Transfer& transfer = *static_cast<Transfer*>(context);
        // With a limit of 1000 and 900 held, 100 more are taken but 101 are not. Returning less
        // than `count` makes libcurl abort the transfer.
        if (transfer.Body.size() + count > transfer.MaxReplyBytes)
            return 0;
        transfer.Body.append(bytes, count);
        return count;
    }

    float Fraction(CURLINFO movedBytes, CURLINFO totalBytes) const {
        curl_off_t moved = 0;
        curl_off_t total = 0;
        curl_easy_getinfo(Easy, movedBytes, &moved);
        curl_easy_getinfo(Easy, totalBytes, &total);
        // An unknown size is -1 or 0 and counts as no progress; 512 of 2048 bytes give 0.25.
        return total > 0 ? float(moved) / float(total) : 0;
    }

    void Poll() {
        if (Done || !Finished)
            return;
        Reply = std::move(Body);
        Error = std::move(Failure);
        Done = true;
    }

    CURL* Easy = MakeHandle();
    CURLM* Multi = curl_multi_init();
    curl_mime* Form = nullptr;
    curl_slist* Headers = nullptr;
    const std::size_t MaxReplyBytes = std::size_t(Config::Int("http.maxReplyBytes"));
    std::thread Worker;

    std::atomic<bool> Aborted = false;
    std::atomic<bool> Finished = false;
    std::atomic<float> Sent = 0;
    std::atomic<float> Received = 0;

    // The worker's, until it has finished.
    std::string Body;
    std::optional<std::string> Failure;

    // What the game sees.
    std::string Reply;
    std::optional<std::string> Error;
    bool Done = false;
};

HttpRequest::HttpRequest(const std::string& url) : State(std::make_unique<Transfer>(url)) {}
// Moving passes the transfer on without changing its address, which libcurl and the subscription
// hold.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

HttpRequest HttpRequest::Get(const std::string& url) {
    HttpRequest request(url);
    curl_easy_setopt(request.State->Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request.State->Easy, CURLOPT_MAXREDIRS, MaxRedirects);
    request.State->Start();
    return request;
}

HttpRequest HttpRequest::Post(const std::string& url, const std::string& contentType, const std::string& body) {
    HttpRequest request(url);
    Transfer& transfer = *request.State;
    // libcurl does not copy the list, so it is kept in the transfer until the handle is gone.
    transfer.Headers = curl_slist_append(nullptr, fmt::format("Content-Type: {}", contentType).c_str());
    curl_easy_setopt(transfer.Easy, CURLOPT_HTTPHEADER, transfer.Headers);
    // The size has to be set before the copy is made, or libcurl would measure the body up to its
    // first zero byte.
    curl_easy_setopt(transfer.Easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    curl_easy_setopt(transfer.Easy, CURLOPT_COPYPOSTFIELDS, body.data());
    transfer.Start();
    return request;
}

HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<FormPart>& parts) {
    HttpRequest request(url);
    Transfer& transfer = *request.State;
    transfer.Form = curl_mime_init(transfer.Easy);
    for (const FormPart& part : parts) {
        curl_mimepart* added = curl_mime_addpart(transfer.Form);
        curl_mime_name(added, part.Name.c_str());
        // Copies the content, so `parts` need not outlive the call.
        curl_mime_data(added, part.Content.data(), part.Content.size());
        if (!part.FileName.empty())
            curl_mime_filename(added, part.FileName.c_str());
        if (!part.ContentType.empty())
            curl_mime_type(added, part.ContentType.c_str());
    }
    curl_easy_setopt(transfer.Easy, CURLOPT_MIMEPOST, transfer.Form);
    transfer.Start();
    return request;
}

bool HttpRequest::IsDone() const {
    // Turns true in `Poll`, not when the worker ends; before that an empty `Error` does not mean
    // success.
    return State->Done;
}

const std::optional<std::string>& HttpRequest::Error() const {
    return State->Error;
}

const std::string& HttpRequest::Reply() const {
    return State->Reply;
}

float HttpRequest::UploadProgress() const {
    return State->Sent;
}

float HttpRequest::DownloadProgress() const {
    return State->Received;
}
