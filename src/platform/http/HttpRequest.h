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

/// One HTTP or HTTPS transfer. It never blocks a frame, ends at the start of one, and is aborted when it is destroyed.
/// Certificates are checked, and the settings under "http" limit its time and the size of its reply. A post follows no
/// redirect, so a key in it goes to no other host. Main thread only.
class HttpRequest {
public:
    static HttpRequest Get(const std::string& url);
    static HttpRequest Post(const std::string& url, const std::string& contentType, const std::string& body);
    static HttpRequest PostForm(const std::string& url, const std::vector<FormPart>& parts);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// Why it failed, which includes a status of 300 or more.
    const std::optional<std::string>& Error() const;
    /// The reply's body, once it is done.
    const std::string& Reply() const;
    /// From 0 to 1.
    float UploadProgress() const;
    float DownloadProgress() const;

private:
    struct Transfer;

    explicit HttpRequest(const std::string& url);

    std::unique_ptr<Transfer> State;
};
