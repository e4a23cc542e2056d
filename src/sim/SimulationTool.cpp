#include "sim/SimulationTool.h"

#include <chrono>

#include "data/Log.h"

namespace korv::sim {

namespace {

std::int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void SimulationTool::Report(const std::string& message) {
    data::Log::Info(message);
}

void SimulationTool::Start() {
    if (!go)
        return;
    const auto start = TickCount();
    Simulate();
    if (WritesTotalTime())
        Report("Total time in ms: " + std::to_string(TickCount() - start));
}

}  // namespace korv::sim
