// ParallelAnswers: a --tsv batch answered in shares on several threads and written in input order.

#include "cli/parallel_answers.h"

#include <system_error>

namespace norvane {

ParallelAnswers::ParallelAnswers(const RequestSettings& settings, OutputBuffer& out, unsigned workers)
    : settings_(settings), out_(out), lines_(BatchSize), tooLong_(BatchSize, 0), shares_(workers + 1)
{
}

ParallelAnswers::~ParallelAnswers()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void ParallelAnswers::Add(const std::string& line, bool tooLong)
{
    if (tooLong) {
        lines_[count_].clear();  // answered by its length alone
    } else {
        lines_[count_] = line;  // assignment keeps the slot's capacity: no allocation once warm
        bytes_ += line.size();
    }
    tooLong_[count_] = tooLong ? 1 : 0;
    if (++count_ == BatchSize || bytes_ >= BatchBytes) Drain();
}

void ParallelAnswers::AnswerShare(Share& share)
{
    share.text.clear();
    share.succeeded = true;
    OutputBuffer out(&share.text);
    RequestWriter writer(settings_, out);
    for (std::size_t i = share.begin; i < share.end; ++i) {
        if (tooLong_[i]) {
            writer.AnswerTooLong();
            share.succeeded = false;
        } else if (!writer.AnswerLine(lines_[i])) {
            share.succeeded = false;
        }
    }
    out.Flush();
}

void ParallelAnswers::WorkerLoop(std::size_t index)
{
    unsigned long seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        AnswerShare(shares_[index]);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --pending_;
        }
        done_.notify_one();
    }
}

void ParallelAnswers::Drain()
{
    if (count_ == 0) return;
    // The workers start with the first batch worth sharing: a short input never pays for them.
    // Where no thread can be started the batch is answered by fewer hands, never lost.
    if (count_ >= MinShared && threads_.size() + 1 < shares_.size()) {
        try {
            while (threads_.size() + 1 < shares_.size()) {
                threads_.emplace_back(&ParallelAnswers::WorkerLoop, this, threads_.size() + 1);
            }
        } catch (const std::system_error&) {
            shares_.resize(threads_.size() + 1);
        }
    }
    // Small batches (a line typed by hand) are not worth waking anyone.
    const std::size_t sharers = count_ < MinShared ? 1 : shares_.size();
    const std::size_t each = (count_ + sharers - 1) / sharers;
    for (std::size_t i = 0; i < shares_.size(); ++i) {
        const std::size_t begin = i < sharers ? i * each : count_;
        shares_[i].begin = begin < count_ ? begin : count_;
        shares_[i].end = i < sharers && begin + each < count_ ? begin + each : count_;
    }
    if (sharers > 1) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pending_ = shares_.size() - 1;
            ++generation_;
        }
        start_.notify_all();
    }
    AnswerShare(shares_[0]);
    if (sharers > 1) {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
    }
    for (std::size_t i = 0; i < (sharers > 1 ? shares_.size() : 1); ++i) {
        out_.Append(shares_[i].text);
        allSucceeded_ = allSucceeded_ && shares_[i].succeeded;
        if (shares_[i].text.capacity() > 4 * BatchBytes) std::string().swap(shares_[i].text);
    }
    for (std::size_t i = 0; i < count_; ++i) {
        if (lines_[i].capacity() > SlotKeep) std::string().swap(lines_[i]);
    }
    count_ = 0;
    bytes_ = 0;
}

}  // namespace norvane
