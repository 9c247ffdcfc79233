// A page's background thread that computes only the newest request and shows its answer on the
// window's thread: one overtaken before it started is dropped unanswered, the answer of one
// overtaken while it ran is never shown.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace norvane {

// Runs `compute` on one thread of its own for the newest request submitted, and calls `show`
// with its answer on the window's thread, unless a later Submit or Withdraw outdated it by then.
// Submitting never waits for a computation under way, so the window goes on whatever a request
// costs. Made, used and destroyed on the window's thread.
template <typename Request, typename Result>
class LatestWorker {
public:
    using Compute = std::function<Result(const Request& request)>;
    using Show = std::function<void(const Request& request, Result result)>;

    LatestWorker(Compute compute, Show show)
        : compute_(std::move(compute)),
          show_(std::move(show)),
          receiver_(std::make_unique<QObject>()),
          thread_([this] { Run(); })
    {
    }

    // Waits for the computation under way; no answer is shown after (those already queued go
    // with the receiver), the request still waiting is dropped.
    ~LatestWorker()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
        receiver_.reset();
    }

    LatestWorker(const LatestWorker&) = delete;
    LatestWorker& operator=(const LatestWorker&) = delete;

    // Queues `request` in place of any request still waiting; earlier requests' answers are no
    // longer shown.
    void Submit(Request request)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            request_ = std::move(request);
            ++latest_;
        }
        wake_.notify_one();
    }

    // No request submitted so far is answered: the one waiting is dropped, the one under way
    // runs to its end unshown (for a page that answered a newer request itself).
    void Withdraw()
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        request_.reset();
        ++latest_;
    }

private:
    void Run()
    {
        for (;;) {
            Request request;
            std::uint64_t ticket = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || request_; });
                if (stop_) return;
                request = std::move(*request_);
                request_.reset();
                ticket = latest_;
            }
            Result result = compute_(request);
            // Declared after the answer, the lock ends first: an outdated answer is freed on this
            // thread, without holding the lock the window's thread takes.
            const std::lock_guard<std::mutex> lock(mutex_);
            if (stop_) return;
            if (ticket != latest_) continue;
            // The receiver lives on the window's thread until this thread has been joined.
            QMetaObject::invokeMethod(
                receiver_.get(),
                [this, ticket, request = std::move(request), result = std::move(result)]() mutable {
                    if (Current(ticket)) show_(request, std::move(result));
                },
                Qt::QueuedConnection);
        }
    }

    // Whether the request numbered `ticket` is still the newest; on the window's thread, for an
    // answer queued before a later Submit or Withdraw.
    bool Current(std::uint64_t ticket)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return ticket == latest_;
    }

    Compute compute_;
    Show show_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> request_;
    std::uint64_t latest_ = 0;  // counts the Submits and Withdraws: the newest request's number
    bool stop_ = false;
    std::unique_ptr<QObject> receiver_;  // the window thread's end of the answers
    std::thread thread_;                 // last: it starts once the members above exist
};

}  // namespace norvane
