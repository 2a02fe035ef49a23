#pragma once

#include <memory>
#include <string>
#include <vector>

namespace hall {

class TestRun;

/// A real HTTP server on this machine, for the length of a test. A path that it was not given is a 404.
class LoopbackServer {
public:
    struct Reply {
        std::string body;
        int status = 200;
        std::string location;  ///< For a redirect.
        bool chunked = false;  ///< Sent without a length.
        bool hangs = false;    ///< Never answered.
        float seconds = 0;     ///< Answered this late.
    };

    LoopbackServer();
    ~LoopbackServer();

    void Serve(const std::string& path, Reply reply);
    /// "http://127.0.0.1:port", and the path.
    std::string Url(const std::string& path = {}) const;
    /// The paths asked for so far, with their queries.
    std::vector<std::string> Requests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

/// Steps the run, at the pace of the network, until no web request and no errand has been under way for a few frames.
/// False if that takes ten real seconds.
[[nodiscard]] bool AwaitWeb(TestRun& run);

}  // namespace hall
