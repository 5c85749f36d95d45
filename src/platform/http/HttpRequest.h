#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// One part of a multipart form. With a file name it is sent as a file.
struct FormPart {
    std::string Name;
    std::string Content;
    std::string FileName;
    std::string ContentType;
};

/// One HTTP or HTTPS transfer. It moves on at the start of each frame without ever blocking one, and is aborted when
/// it is destroyed. Main thread only.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest Post(const std::string& url, const std::string& contentType, const std::string& body);
    static HttpRequest PostForm(const std::string& url, const std::vector<FormPart>& parts);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// Why it failed, which includes a status of 400 or more.
    const std::optional<std::string>& Error() const;
    /// As much of the reply's body as has arrived.
    const std::string& Reply() const;
    /// From 0 to 1.
    float UploadProgress() const;
    float DownloadProgress() const;

private:
    struct Transfer;

    explicit HttpRequest(const std::string& url);

    std::unique_ptr<Transfer> State;
};
