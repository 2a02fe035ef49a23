#include "engine/system/errands.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace hall {

namespace {

/// How long the end of a run waits for the errand under way before it leaves the thread to finish on its own.
constexpr auto kLongestWaitAtEnd = std::chrono::milliseconds(250);

}  // namespace

struct ErrandWorker::Shared {
    struct Order {
        std::shared_ptr<ErrandState> state;
        std::function<void()> work;
    };

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !orders.empty(); });
            if (stopping) break;
            Order order = std::move(orders.front());
            orders.pop_front();
            lock.unlock();
            Guarded(order.work);
            order.work = nullptr;  // What it was given goes here, and not in a frame.
            lock.lock();
            finished.push_back(std::move(order.state));
        }
        ended = true;
        wake.notify_all();
    }

    std::mutex mutex;  // Guards all below.
    std::deque<Order> orders;
    std::vector<std::shared_ptr<ErrandState>> finished;
    bool stopping = false;
    bool ended = false;
    std::condition_variable wake;
};

ErrandWorker::ErrandWorker() : shared_(std::make_shared<Shared>()) {}

ErrandWorker::~ErrandWorker() {
    if (!thread_.joinable()) return;
    std::unique_lock lock(shared_->mutex);
    shared_->stopping = true;
    shared_->orders.clear();
    shared_->wake.notify_all();
    // An errand may take long (a slow disk, a large file): the game must still end at once. What the work holds is
    // its own, and so is the state that it shares with the thread, which ends with the errand.
    const bool hasEnded = shared_->wake.wait_for(lock, kLongestWaitAtEnd, [this] { return shared_->ended; });
    lock.unlock();
    if (hasEnded) {
        thread_.join();
    } else {
        thread_.detach();
    }
}

void ErrandWorker::Queue(std::shared_ptr<ErrandState> state, std::function<void()> work) {
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->orders.push_back({std::move(state), std::move(work)});
    }
    if (!thread_.joinable()) thread_ = std::thread([shared = shared_] { shared->Work(); });
    shared_->wake.notify_all();
    ++underWay_;
}

void ErrandWorker::Deliver() {
    if (!IsBusy()) return;
    std::vector<std::shared_ptr<ErrandState>> finished;
    {
        const std::scoped_lock lock(shared_->mutex);
        finished = std::exchange(shared_->finished, {});
    }
    for (const auto& state : finished) state->done = true;
    underWay_ -= static_cast<int>(finished.size());
}

}  // namespace hall
