// The National Grid page's background thread: its calculations run there, off the window thread.
#pragma once

#include "calc/national_calc.h"
#include "pages/latest_worker.h"

#include <cstdint>
#include <string>

namespace norvane {

// One Go of the page: CalculateNational's inputs, and the Go's number (a later Go outdates it).
struct NationalRequest {
    std::uint64_t generation = 0;
    std::string text;
    std::size_t system = 0;
    NationalDirection direction = NationalDirection::ToGrid;
};

// A system's first point makes PROJ open its database and build the operation (a few tens of
// ms, about 0.3 s under the sanitizers), too long for the window thread; on one thread each
// system's operation is built once and reused.
using NationalWorker = LatestWorker<NationalRequest, NationalResult>;

inline NationalResult ComputeNational(const NationalRequest& request)
{
    return CalculateNational(request.text, request.system, request.direction);
}

}  // namespace norvane
