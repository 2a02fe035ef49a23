#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/system/web_response.h"

namespace hall {

class Downloader;

/// A GET under way. It always ends, at the start of a later frame, with a response or an error.
///
///     const WebRequest request = WebGet(url);
///     while (!request.IsDone()) co_await NextFrame();
///     if (request.Response().Ok()) ...
class WebRequest {
public:
    bool IsDone() const { return response_->has_value(); }
    /// Throws a `Fault` before the request is done.
    const WebResponse& Response() const;

private:
    friend class Web;
    std::shared_ptr<std::optional<WebResponse>> response_ = std::make_shared<std::optional<WebResponse>>();
};

/// The run's requests. The network library and its thread start with the first one that needs them.
class Web {
public:
    Web();
    ~Web();

    WebRequest Get(const std::string& url, WebLimits limits);
    /// Completes the requests whose answers have come. The run calls this at the start of every frame.
    void Deliver();
    /// Whether any request is still under way.
    bool IsBusy() const { return !waiting_.empty(); }

private:
    struct Waiting {
        WebRequest request;
        std::optional<WebResponse> answer;
    };

    std::map<int, Waiting> waiting_;
    int lastId_ = 0;
    std::unique_ptr<Downloader> downloader_;
};

/// Fetches an "http://" or "https://" address (certificates are checked), or a local file: "file://" and its path.
WebRequest WebGet(const std::string& url, WebLimits limits = {});

}  // namespace hall
