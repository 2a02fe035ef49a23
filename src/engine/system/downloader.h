#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/web_response.h"

namespace hall {

/// Runs HTTP transfers side by side on a thread of its own, so that no name look-up or handshake holds up a frame.
/// Destroying it drops the transfers that are under way, without waiting for them.
class Downloader {
public:
    struct Order {
        int id = 0;
        std::string url;
        WebLimits limits;
    };
    using Results = std::map<int, WebResponse>;

    Downloader();
    ~Downloader();

    void Start(Order order);
    /// The transfers that have ended since the last call, by their order's id.
    Results TakeResults();

private:
    void Work();
    void Wake();

    std::mutex mutex_;  // Guards the five members below it.
    std::vector<Order> orders_;
    Results results_;
    void* multi_ = nullptr;
    bool stopping_ = false;
    bool isUnavailable_ = false;
    std::thread worker_;
};

}  // namespace hall
