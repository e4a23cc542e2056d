#include <gtest/gtest.h>

#include "data/Log.h"
#include "data/RandomStream.h"
#include "engine/EngineLog.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A fixed seed so a test that does not script its draws still runs the same each time.
    korv::data::RandomStream::Seed(20261227);
    // The engine's lines reach the game's log, as in the game, so LogCapture sees them.
    korv::engine::EngineLog::SetSink([](korv::engine::EngineLogLevel level, std::string_view message) {
        korv::data::Log::Write(static_cast<korv::data::LogLevel>(level), message);
    });
    return RUN_ALL_TESTS();
}
