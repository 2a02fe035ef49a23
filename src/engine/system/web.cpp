/*
 * Turns a URL into a `WebRequest` whose response appears at a later `Deliver`. `Get` files an
 * entry under a fresh id, and its answer comes either at once from disk or later from the
 * downloader under the same id. `Deliver` moves the answers into the optional that the caller's
 * copy of the request shares, then drops the finished entries.
 */
#include "engine/system/web.h"

#include "engine/core/fault.h"
#include "engine/core/services.h"
#include "engine/system/downloader.h"
#include "engine/system/files.h"

namespace hall {
namespace {

constexpr std::string_view kFileScheme = "file://";

WebResponse ReadLocal(const std::string& path, const WebLimits& limits) {
    std::optional<std::string> bytes = ReadFile(path, limits.bytes);
    // Success leaves `status` at 0, so callers should go by `Ok()` and not by the status.
    if (!bytes) return {.error = Text("Can't read ", path, ", or it is longer than ", limits.bytes, " bytes")};
    WebResponse response{.body = std::move(*bytes)};
    response.SetHeader("Content-Length", Text(response.body.size()));
    return response;
}

}  // namespace

const WebResponse& WebRequest::Response() const {
    if (!IsDone()) throw Fault("The request has no response yet");
    return **response_;
}

Web::Web() = default;
Web::~Web() = default;

WebRequest Web::Get(const std::string& url, WebLimits limits) {
    Waiting& waiting = waiting_[++lastId_];
    if (url.starts_with(kFileScheme)) {
        // Read here and now, so that a local file always arrives in the very next frame and a replay stays exact.
        waiting.answer = ReadLocal(url.substr(kFileScheme.size()), limits);
    } else {
        if (!downloader_) downloader_ = std::make_unique<Downloader>();
        downloader_->Start({.id = lastId_, .url = url, .limits = limits});
    }
    return waiting.request;
}

void Web::Deliver() {
    if (!IsBusy()) return;
    if (downloader_) {
        for (auto& [id, response] : downloader_->TakeResults()) waiting_.at(id).answer = std::move(response);
    }
    // An entry still without an answer assigns an empty optional here, which leaves its request
    // not done and so keeps it from the erase below.
    for (auto& [id, waiting] : waiting_) *waiting.request.response_ = std::move(waiting.answer);
    std::erase_if(waiting_, [](const auto& entry) { return entry.second.request.IsDone(); });
}

WebRequest WebGet(const std::string& url, WebLimits limits) { return Service<Web>().Get(url, limits); }

}  // namespace hall
