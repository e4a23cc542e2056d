/*
 * Runs a tool's simulation once at start if it is switched on, and times it; shared helpers give
 * the tools log output and the content database.
 */
#include "sim/SimulationTool.h"

#include <chrono>

#include <stdexcept>

#include "data/Log.h"
#include "storage/DatabaseManager.h"

namespace korv::sim {

namespace {

// The steady clock never runs backwards, so the difference of two readings is a usable duration;
// one reading alone means nothing.
std::int64_t TickCount() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void SimulationTool::Report(const std::string& message) {
    data::Log::Info(message);
}

storage::DataService& SimulationTool::Content() {
    auto* manager = storage::DatabaseManager::Instance();
    if (!manager)
        throw std::runtime_error(
            "The content database is not running: DatabaseManager is missing from the scene");
    return manager->GetDataService();
}

void SimulationTool::Start() {
    if (!go)
        return;
    const auto start = TickCount();
    // An exception from here leaves Start at once, so no total time is written.
    Simulate();
    if (WritesTotalTime())
        Report("Total time in ms: " + std::to_string(TickCount() - start));
}

}  // namespace korv::sim
