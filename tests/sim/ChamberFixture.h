#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/Clock.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "engine/HeadlessBackend.h"
#include "sim/ChamberDocument.h"
#include "sim/ChamberRun.h"
#include "text/LocalizationService.h"

namespace korv::sim::test {

/// The test chamber of the sources with some tools set to go, run headless on a fixed date and seed.
class ChamberFixture {
public:
    ChamberFixture() : chamber(ChamberDocument::Read(Scenes() / "ZZ_TestChamber.json")) {}

    static std::filesystem::path Scenes() {
        return std::filesystem::path(KORV_SOURCE_DIR) / "content" / "scenes";
    }

    void Go(const std::string& tool, int iterations = -1) {
        chamber.SetField(tool, "go", true);
        if (iterations >= 0)
            chamber.SetFieldWhereDeclared({tool}, "numberOfIterations", iterations);
    }

    /// Every log line of the frame in which the tools run (the managers' own lines come before).
    /// `then` runs on the chamber after that frame, before it closes.
    std::vector<data::LogLine> Run(std::uint32_t seed = 1,
                                   const std::function<void(engine::Engine&)>& then = {}) {
        data::FixedClock clock({2026, 6, 1, 12, 0, 0});
        data::ScopedClock clockScope(clock);
        data::RandomStream::Seed(seed);
        text::LocalizationService::ResetForTests();
        ChamberRun run(chamber, Scenes());
        engine::HeadlessBackend backend(run.Engine());
        run.Load();
        backend.Step();
        data::LogCapture capture;
        backend.Step();
        if (then)
            then(run.Engine());
        return capture.Lines();
    }

    /// The information messages, one after another, with the time line masked.
    static std::string InfoText(const std::vector<data::LogLine>& lines) {
        std::string text;
        for (const auto& line : lines)
            if (line.level == data::LogLevel::Info)
                text += line.message + "\n";
        return std::regex_replace(text, std::regex("Total time in ms: [0-9]+"), "Total time in ms: <masked>");
    }

    static int ErrorCount(const std::vector<data::LogLine>& lines) {
        int errors = 0;
        for (const auto& line : lines)
            errors += line.level == data::LogLevel::Error;
        return errors;
    }

    /// The expected text of tests/sim/golden/NAME.txt; with KORV_UPDATE_GOLDEN set the file is
    /// written from this run instead, for a change that means to alter the reports.
    static std::string Golden(const std::string& name, const std::string& actual) {
        const auto file =
            std::filesystem::path(KORV_SOURCE_DIR) / "tests" / "sim" / "golden" / (name + ".txt");
        if (const char* update = std::getenv("KORV_UPDATE_GOLDEN"); update && *update) {
            std::ofstream(file, std::ios::binary) << actual;
            return actual;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream expected;
        expected << in.rdbuf();
        return expected.str();
    }

    ChamberDocument chamber;
};

}  // namespace korv::sim::test
