/*
 * Downloads over HTTP on one worker thread that drives libcurl's multi interface. Start puts an
 * order in orders_ and wakes the worker; Work passes it to Transfers, which starts it or queues it
 * by server, and finished responses gather in results_ until TakeResults collects them. The mutex
 * guards what the threads share: the orders, the results, the flags and the publishing of multi_.
 * The transfers themselves belong to the worker alone and need no lock.
 */
#include "engine/system/downloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "engine/system/late_library.h"

namespace hall {
namespace {

constexpr long kMostRedirects = 5;
// Used twice: StartWaiting holds orders back at this count, and libcurl is given it as its own
// limit per host.
constexpr long kConnectionsPerHost = 4;
// The longest sleep between two rounds of Work; network activity, a libcurl timer or Wake ends it
// sooner.
constexpr int kIdleMs = 10'000;
constexpr const char* kProtocols = "http,https";  // A server must not be able to redirect us to a local file.

// Work checks IsWhole() before it calls any of these. If that fails, multi_ stays null, which
// keeps Wake and the destructor away from the library as well.
struct CurlLibrary : LateLibrary {
    CurlLibrary() : LateLibrary("libcurl.so.4") {}

    HALL_LATE_FUNCTION(curl_easy_cleanup);
    HALL_LATE_FUNCTION(curl_easy_getinfo);
    HALL_LATE_FUNCTION(curl_easy_init);
    HALL_LATE_FUNCTION(curl_easy_nextheader);
    HALL_LATE_FUNCTION(curl_easy_setopt);
    HALL_LATE_FUNCTION(curl_easy_strerror);
    HALL_LATE_FUNCTION(curl_global_init);
    HALL_LATE_FUNCTION(curl_multi_add_handle);
    HALL_LATE_FUNCTION(curl_multi_cleanup);
    HALL_LATE_FUNCTION(curl_multi_info_read);
    HALL_LATE_FUNCTION(curl_multi_init);
    HALL_LATE_FUNCTION(curl_multi_perform);
    HALL_LATE_FUNCTION(curl_multi_poll);
    HALL_LATE_FUNCTION(curl_multi_remove_handle);
    HALL_LATE_FUNCTION(curl_multi_setopt);
    HALL_LATE_FUNCTION(curl_multi_wakeup);
};

/// Loaded by the first transfer: most runs make none.
const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

/// One request, from its start until its response is handed over.
class Transfer {
public:
    // libcurl keeps the addresses of this object and of reason_, so a Transfer must stay where it
    // was made; Transfers holds it by unique_ptr. The handle joins the multi handle last, with all
    // its options set.
    Transfer(CURLM* multi, Downloader::Order order) : multi_(multi), order_(std::move(order)) {
        Curl().curl_easy_setopt(easy_, CURLOPT_URL, order_.url.c_str());
        Curl().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        Curl().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Curl().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
        // A status of 400 or more counts as a failure, so the response has an error and no body,
        // though Finish still fills in the status.
        Curl().curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
        // Zero would mean no time limit to libcurl, so a limit that truncates to 0 ms, such as
        // 0.0004 seconds, becomes 1 ms.
        Curl().curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS,
                                std::max(1L, static_cast<long>(order_.limits.seconds * 1000)));
        // Keeps libcurl from using signals for its timeouts, which doesn't go with running on a
        // worker thread.
        Curl().curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        Curl().curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
        Curl().curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, reason_);
        Curl().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Curl().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        Curl().curl_multi_add_handle(multi_, easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle has to leave the multi handle before it is cleaned up.
        Curl().curl_multi_remove_handle(multi_, easy_);
        Curl().curl_easy_cleanup(easy_);
    }

    CURL* Handle() const { return easy_; }
    int Id() const { return order_.id; }

    // Call it once, after the transfer has ended, as it moves the body out. A failed transfer's
    // partial body is not passed on.
    WebResponse Finish(CURLcode result) {
        WebResponse response;
        long status = 0;
        Curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // The -1 selects the last request, so after a redirect only the final reply's headers are
        // read.
        for (curl_header* header = nullptr; (header = Curl().curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            response.SetHeader(header->name, header->value);
        }

        if (result == CURLE_OK) {
            response.body = std::move(body_);
        } else if (result == CURLE_WRITE_ERROR) {
            // Receive reports a body over the limit by refusing bytes, which libcurl turns into
            // this code.
            response.error = "The reply is longer than " + std::to_string(order_.limits.bytes) + " bytes";
        } else {
            // The buffer stays empty when libcurl has no details to give; the general text for the
            // code stands in.
            response.error = reason_[0] != '\0' ? reason_ : Curl().curl_easy_strerror(result);
        }
        return response;
    }

private:
    static size_t Receive(char* bytes, size_t /*always one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than offered makes libcurl abort the transfer. With a limit of 100
        // and 90 bytes held, a piece of 20 is refused whole; one of 10 still fits.
        if (transfer.body_.size() + count > transfer.order_.limits.bytes) return 0;
        transfer.body_.append(bytes, count);
        return count;
    }

    CURLM* multi_;
    CURL* easy_ = Curl().curl_easy_init();
    Downloader::Order order_;
    std::string body_;
    char reason_[CURL_ERROR_SIZE] = {};
};

/// Where an address leads: its scheme, host and port.
std::string ServerOf(const std::string& url) {
    const size_t host = url.find("://");
    if (host == std::string::npos) return url;
    // The search starts past "://", whose own slashes would otherwise end the server's name at
    // once. With no path, query or fragment, the whole address is returned.
    return url.substr(0, url.find_first_of("/?#", host + 3));
}

/// The transfers under way, and those that wait for a connection to their server. A transfer's time starts only
/// when it has one, so that a long queue of them behind a slow link doesn't run out of time before it is asked.
class Transfers {
public:
    explicit Transfers(CURLM* multi) : multi_(multi) {}

    // Every order passes through its server's queue, even when a connection is free, so orders for
    // one server start in the order they came.
    void Add(Downloader::Order order) {
        const std::string server = ServerOf(order.url);
        waiting_[server].push_back(std::move(order));
        StartWaiting(server);
    }

    /// Moves every transfer on, and takes out the ones that have ended; those that waited for their connections
    /// start.
    Downloader::Results Advance() {
        Downloader::Results results;
        // Goes round again whenever an ended transfer let another start, so that the new one gets
        // its first push before the worker sleeps.
        for (bool hasStarted = true; hasStarted;) {
            int count = 0;
            Curl().curl_multi_perform(multi_, &count);
            hasStarted = false;
            while (const CURLMsg* message = Curl().curl_multi_info_read(multi_, &count)) {
                // Every handle in multi_ was entered in underWay_ by StartWaiting, so the search
                // finds it. The message must be read before the erase, which destroys the Transfer
                // and removes its handle from libcurl.
                const auto ended = underWay_.find(message->easy_handle);
                results[ended->second.transfer->Id()] = ended->second.transfer->Finish(message->data.result);
                // A copy, because the erase destroys the entry that holds the name. The count also
                // has to drop first, or StartWaiting would see no free place.
                const std::string server = ended->second.server;
                --connections_[server];
                underWay_.erase(ended);
                // StartWaiting stands on the left so that it runs for every ended transfer, even
                // when hasStarted is already true.
                hasStarted = StartWaiting(server) || hasStarted;
            }
        }
        return results;
    }

private:
    struct UnderWay {
        std::unique_ptr<Transfer> transfer;
        std::string server;
    };

    /// Whether any did.
    bool StartWaiting(const std::string& server) {
        const auto found = waiting_.find(server);
        if (found == waiting_.end()) return false;
        std::deque<Downloader::Order>& queue = found->second;
        bool hasStarted = false;
        // Of six orders for one server, four start and two wait; the fifth starts when Advance has
        // taken out one of the four.
        while (!queue.empty() && connections_[server] < kConnectionsPerHost) {
            hasStarted = true;
            auto transfer = std::make_unique<Transfer>(multi_, std::move(queue.front()));
            queue.pop_front();
            ++connections_[server];
            // Fetched before the assignment, whose right side is evaluated first and would leave
            // transfer empty.
            CURL* handle = transfer->Handle();
            underWay_[handle] = {std::move(transfer), server};
        }
        // This ends the life of the queue reference, so nothing may use it afterwards.
        if (queue.empty()) waiting_.erase(found);
        return hasStarted;
    }

    CURLM* multi_;
    std::map<CURL*, UnderWay> underWay_;
    std::map<std::string, std::deque<Downloader::Order>> waiting_;
    std::map<std::string, int> connections_;
};

}  // namespace

Downloader::Downloader() : worker_(&Downloader::Work, this) {}

// The flag is set under the lock, so the worker either sees it at its next check or is woken from
// its poll. Unfinished transfers are dropped without a result. The join comes before the clean-up
// because Work's local Transfers still removes its handles from multi_ on the way out.
Downloader::~Downloader() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
        Wake();
    }
    worker_.join();
    if (multi_) Curl().curl_multi_cleanup(multi_);
}

void Downloader::Start(Order order) {
    const std::scoped_lock lock(mutex_);
    orders_.push_back(std::move(order));
    Wake();
}

Downloader::Results Downloader::TakeResults() {
    const std::scoped_lock lock(mutex_);
    // Without the library nobody takes orders from the queue, so they are answered with an error
    // here, including those that came after the worker ended.
    if (isUnavailable_) {
        for (const Order& order : std::exchange(orders_, {})) results_[order.id].error = "libcurl can't be loaded";
    }
    return std::exchange(results_, {});
}

// The caller holds mutex_. While multi_ is null there is nothing to wake: the worker publishes it
// and takes the orders under one lock, so an earlier order isn't missed.
void Downloader::Wake() {
    if (multi_) Curl().curl_multi_wakeup(multi_);
}

void Downloader::Work() {
    if (!Curl().IsWhole()) {
        const std::scoped_lock lock(mutex_);
        isUnavailable_ = true;
        return;
    }
    // Being static, it runs once per process however many Downloaders there are, and before any
    // other libcurl handle is made.
    [[maybe_unused]] static const CURLcode initialised = Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = Curl().curl_multi_init();
    Curl().curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);

    Transfers transfers(multi);
    while (true) {
        std::vector<Order> orders;
        {
            const std::scoped_lock lock(mutex_);
            multi_ = multi;
            if (stopping_) return;
            // Swapped out so that the lock is not held while transfers are set up.
            orders.swap(orders_);
        }
        for (Order& order : orders) transfers.Add(std::move(order));
        Results ended = transfers.Advance();
        {
            const std::scoped_lock lock(mutex_);
            results_.merge(ended);
        }
        // Runs without the lock, so Start and TakeResults don't wait for it. A wake-up sent just
        // before the poll still counts and makes it return at once.
        Curl().curl_multi_poll(multi, nullptr, 0, kIdleMs, nullptr);
    }
}

}  // namespace hall
