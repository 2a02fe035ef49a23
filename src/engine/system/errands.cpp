#include "engine/system/errands.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace hall {

struct ErrandWorker::Shared {
    struct Order {
        std::shared_ptr<ErrandState> state;
        std::function<void()> work;
    };

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !orders.empty(); });
            if (stopping) return;
            Order order = std::move(orders.front());
            orders.pop_front();
            lock.unlock();
            Guarded(order.work);
            order.work = nullptr;  // What it was given goes here, and not in a frame.
            lock.lock();
            finished.push_back(std::move(order.state));
        }
    }

    std::mutex mutex;  // Guards the orders, the finished ones and the stop.
    std::deque<Order> orders;
    std::vector<std::shared_ptr<ErrandState>> finished;
    bool stopping = false;
    std::condition_variable wake;
    std::thread thread;
};

ErrandWorker::ErrandWorker() : shared_(std::make_unique<Shared>()) {}

ErrandWorker::~ErrandWorker() {
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->stopping = true;
        shared_->orders.clear();
    }
    shared_->wake.notify_one();
    if (shared_->thread.joinable()) shared_->thread.join();
}

void ErrandWorker::Queue(std::shared_ptr<ErrandState> state, std::function<void()> work) {
    {
        const std::scoped_lock lock(shared_->mutex);
        shared_->orders.push_back({std::move(state), std::move(work)});
        if (!shared_->thread.joinable()) shared_->thread = std::thread([shared = shared_.get()] { shared->Work(); });
    }
    shared_->wake.notify_one();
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
