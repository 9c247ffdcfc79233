// A page's background thread that computes only the newest request: one overtaken before it
// started is dropped unanswered.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace norvane {

// Runs `compute` on one thread of its own for the newest request submitted, and hands each
// answer to `answered` on that thread (which posts it to the window's thread; the page drops an
// answer a later Go outdated). Submitting never waits for a computation under way, so the window
// goes on whatever a request costs.
template <typename Request, typename Result>
class LatestWorker {
public:
    using Compute = std::function<Result(const Request& request)>;
    using Answered = std::function<void(const Request& request, Result result)>;

    LatestWorker(Compute compute, Answered answered)
        : compute_(std::move(compute)), answered_(std::move(answered)), thread_([this] { Run(); })
    {
    }

    // Waits for the computation under way and drops the request still waiting.
    ~LatestWorker()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    LatestWorker(const LatestWorker&) = delete;
    LatestWorker& operator=(const LatestWorker&) = delete;

    // Queues `request` in place of any request still waiting.
    void Submit(Request request)
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            request_ = std::move(request);
        }
        wake_.notify_one();
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || request_; });
            if (stop_) return;
            Request request = std::move(*request_);
            request_.reset();
            lock.unlock();
            Result result = compute_(request);
            answered_(request, std::move(result));
            lock.lock();
        }
    }

    Compute compute_;
    Answered answered_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> request_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace norvane
