// The National Grid page's background thread.
#include "pages/national_worker.h"

#include <utility>

namespace norvane {

NationalWorker::NationalWorker(Answered answered) : answered_(std::move(answered)), thread_([this] { Run(); })
{
}

NationalWorker::~NationalWorker()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void NationalWorker::Compute(NationalRequest request)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        request_ = std::move(request);
    }
    wake_.notify_one();
}

void NationalWorker::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || request_; });
        if (stop_) return;
        NationalRequest request = std::move(*request_);
        request_.reset();
        lock.unlock();
        NationalResult result = CalculateNational(request.text, request.system, request.direction);
        answered_(request, std::move(result));
        lock.lock();
    }
}

}  // namespace norvane
