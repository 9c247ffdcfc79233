// The National Grid page's background thread: its calculations run there, off the window thread.
#pragma once

#include "calc/national_calc.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace norvane {

// One Go of the page: CalculateNational's inputs, and the Go's number (a later Go outdates it).
struct NationalRequest {
    std::uint64_t generation = 0;
    std::string text;
    std::size_t system = 0;
    NationalDirection direction = NationalDirection::ToGrid;
};

// Runs the page's calculations on one thread of its own. A system's first point makes PROJ open
// its database and build the operation (a few tens of ms, about 0.3 s under the sanitizers), too
// long for the window thread; on one thread each system's operation is built once and reused.
// Only the newest waiting request runs: one overtaken before it started is dropped unanswered.
class NationalWorker {
public:
    // `answered` runs on the worker thread with each request and its result.
    using Answered = std::function<void(const NationalRequest& request, NationalResult result)>;

    explicit NationalWorker(Answered answered);
    // Waits for the calculation under way (at most one system's first point) and drops the rest.
    ~NationalWorker();
    NationalWorker(const NationalWorker&) = delete;
    NationalWorker& operator=(const NationalWorker&) = delete;

    // Queues `request` in place of any request still waiting.
    void Compute(NationalRequest request);

private:
    void Run();

    Answered answered_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<NationalRequest> request_;
    bool stop_ = false;
    std::thread thread_;  // last: it starts once the members above exist
};

}  // namespace norvane
