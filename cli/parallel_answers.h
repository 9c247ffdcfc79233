#pragma once

// ParallelAnswers: a --tsv batch answered in shares on several threads and written in input order.

#include "cli/output_buffer.h"
#include "cli/requests.h"

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace norvane {

// Answers --tsv input lines in batches shared out among threads, and writes the answers in
// input order. A batch is at most BatchSize lines, so memory stays bounded however long the
// input; the caller answers what is pending (Drain) whenever reading might wait, so a program
// that sends one line and waits for its answer still gets it at once.
class ParallelAnswers {
public:
    static constexpr std::size_t BatchSize = 4096;
    // A batch is also answered once its lines hold this many bytes, and a line slot that grew
    // beyond SlotKeep is given back afterwards, so a few huge lines cannot pin memory.
    static constexpr std::size_t BatchBytes = 256 * 1024;
    static constexpr std::size_t SlotKeep = 1024;
    // Fewer lines than this are answered on the caller's thread alone.
    static constexpr std::size_t MinShared = 64;

    // workers: threads besides the caller's, started with the first batch worth sharing; 0
    // answers everything on the caller's thread.
    ParallelAnswers(const RequestSettings& settings, OutputBuffer& out, unsigned workers);
    ~ParallelAnswers();
    ParallelAnswers(const ParallelAnswers&) = delete;
    ParallelAnswers& operator=(const ParallelAnswers&) = delete;

    // Queues one line (tooLong: it was cut at the reader's limit); answers the batch when full.
    void Add(const std::string& line, bool tooLong);

    // Answers every queued line and appends the answers, in order, to the output.
    void Drain();

    // Drain, then write the output through to its descriptor.
    void DrainAndFlush()
    {
        Drain();
        out_.Flush();
    }

    // False once any answered line failed.
    bool AllSucceeded() const { return allSucceeded_; }

private:
    struct Share {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::string text;  // the answers, one line each
        bool succeeded = true;
    };

    void AnswerShare(Share& share);
    void WorkerLoop(std::size_t index);

    const RequestSettings& settings_;
    OutputBuffer& out_;
    std::vector<std::string> lines_;  // slots reused batch after batch
    std::vector<char> tooLong_;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    std::vector<Share> shares_;  // share 0 is the caller's
    bool allSucceeded_ = true;

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    unsigned long generation_ = 0;  // batches handed out so far
    std::size_t pending_ = 0;       // worker shares of the current batch not yet answered
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace norvane
