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

void NationalWorker::Prepare(std::size_t system)
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        prepare_ = system;
    }
    wake_.notify_one();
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
        wake_.wait(lock, [this] { return stop_ || request_ || prepare_; });
        if (stop_) return;
        if (request_) {
            NationalRequest request = std::move(*request_);
            request_.reset();
            lock.unlock();
            NationalResult result = CalculateNational(request.text, request.system, request.direction);
            answered_(request, std::move(result));
            lock.lock();
        } else {
            const std::size_t system = *prepare_;
            prepare_.reset();
            lock.unlock();
            PrepareNational(system);
            lock.lock();
        }
    }
}

}  // namespace norvane
