#include "support/loopback_server.h"

#include <httplib.h>

#include "engine/system/errands.h"
#include "engine/system/web.h"
#include "harness/test_run.h"

namespace hall {

using namespace std::chrono_literals;

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests.push_back(request.target);
        const auto found = replies.find(request.path);
        const Reply reply = found == replies.end() ? Reply{.status = 404} : found->second;
        if (reply.hangs) closed.wait(lock, [this] { return closing; });
        if (reply.seconds > 0)
            closed.wait_for(lock, std::chrono::duration<float>(reply.seconds), [this] { return closing; });

        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (!reply.chunked) {
            response.set_content(reply.body, "application/octet-stream");
            return;
        }
        response.set_chunked_content_provider("application/octet-stream", [reply](size_t, httplib::DataSink& sink) {
            sink.write(reply.body.data(), reply.body.size());
            sink.done();
            return true;
        });
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;

    std::mutex mutex;  // for all below
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, Reply> replies;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    State& state = *state_;
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) throw Fault("No loopback port is free");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        state_->closing = true;
    }
    state_->closed.notify_all();
    state_->server.stop();
    state_->thread.join();
}

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::scoped_lock lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

std::string LoopbackServer::Url(const std::string& path) const { return Text("http://127.0.0.1:", state_->port, path); }

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(state_->mutex);
    return state_->requests;
}

namespace {

bool IsBusy() { return Service<Web>().IsBusy() || Service<ErrandWorker>().IsBusy(); }

}  // namespace

bool AwaitWeb(TestRun& run) {
    // A routine may start the next request or errand a frame after the last one ended.
    constexpr int kCalmFrames = 5;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    int calm = 0;
    do {
        std::this_thread::sleep_for(2ms);
        run.Step();
        calm = IsBusy() ? 0 : calm + 1;
    } while (calm < kCalmFrames && std::chrono::steady_clock::now() < deadline);
    return calm >= kCalmFrames;
}

}  // namespace hall
