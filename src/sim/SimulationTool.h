#pragma once

#include <string>

#include "engine/Component.h"

namespace korv::storage {
class DataService;
}

namespace korv::sim {

/// A developer tool of the test chamber: it runs once in its start step, only when `go` is set,
/// draws the game's own generators in bulk and writes its statistics to the log. Errors are not
/// caught: the engine's barrier logs them and the run ends where it stood.
class SimulationTool : public engine::Component {
public:
    bool go = false;

    /// One information message of the report.
    static void Report(const std::string& message);
    /// The running content database; raises when DatabaseManager is not running.
    static storage::DataService& Content();

protected:
    template <class T>
    static void DescribeGo(engine::TypeBuilder& type) {
        type.Property("go", static_cast<bool T::*>(&SimulationTool::go));
    }

    void Start() final;
    virtual void Simulate() = 0;
    /// Whether the run closes with the "Total time in ms: " line.
    virtual bool WritesTotalTime() const { return true; }
};

}  // namespace korv::sim
