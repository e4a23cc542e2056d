// The developers' simulations: opens the test chamber without an editor, sets which tools go and
// with which fields, and lets them write their reports to the log.
#include <CLI/CLI.hpp>

#include <csignal>
#include <exception>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/Log.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "day/DayHooks.h"
#include "engine/EngineLog.h"
#include "engine/ExceptionBarrier.h"
#include "engine/sdl/SdlBackend.h"
#include "sim/ChamberDocument.h"
#include "sim/ChamberRun.h"
#include "sim/SimRegistry.h"
#include "storage/PackagedData.h"

namespace {

using namespace korv;

/// What the command line asks of the run.
struct SimOptions {
    // Names taken from --tool, in the order given; ignored when all is set.
    std::vector<std::string> tools;
    bool all = false;
    // Left unset, the chamber keeps the counts its document holds.
    std::optional<int> iterations;
    std::vector<std::string> settings;
    std::optional<std::uint32_t> seed;
    bool window = false;
};

/// "Tool.FIELD=VALUE": the value is read as JSON (numbers, true/false, lists), else as a text.
void ApplySetting(sim::ChamberDocument& chamber, const std::string& setting) {
    const auto dot = setting.find('.');
    const auto equals = setting.find('=');
    // The field name needs at least one character: "A.x=5" has its dot at 1 and its equals sign at
    // 3 and passes, while "A.=5" has the equals sign at 2 and is refused, as is one that comes
    // before the dot.
    if (dot == std::string::npos || equals == std::string::npos || dot == 0 || equals < dot + 2)
        throw std::invalid_argument("--set wants Tool.FIELD=VALUE, got \"" + setting + "\"");
    const auto text = setting.substr(equals + 1);
    // With exceptions turned off, text that is not JSON comes back as a discarded value: 5 becomes
    // a number, while a bare word falls through to the plain text below.
    auto value = engine::Json::parse(text, nullptr, false);
    if (value.is_discarded())
        value = text;
    chamber.SetField(setting.substr(0, dot), setting.substr(dot + 1, equals - dot - 1), value);
}

// Adjusts the chamber read from its document, then runs it with or without a window. Unknown tools
// and malformed settings throw invalid_argument before the run is built, which main turns into
// exit status 2.
int Simulate(const SimOptions& options) {
    const auto scenes = storage::PackagedData::Folder() / "scenes";
    auto chamber =
        sim::ChamberDocument::Read(scenes / (std::string(sim::ChamberDocument::SCENE_NAME) + ".json"));
    const auto tools = options.all ? chamber.Tools() : options.tools;
    for (const auto& tool : tools)
        if (!chamber.HasTool(tool))
            throw std::invalid_argument("The test chamber has no tool named " + tool +
                                        " (--list names them)");
    // The two visual tools have no flag: they always act.
    chamber.SetFieldWhereDeclared(tools, "go", true);
    if (options.iterations)
        chamber.SetFieldWhereDeclared(tools, "numberOfIterations", *options.iterations);
    // Applied after the go flags and --iterations, so the more specific option wins: with
    // --iterations 100 and --set A.numberOfIterations=5, A gets 5.
    for (const auto& setting : options.settings)
        ApplySetting(chamber, setting);
    // Seeding comes before the run is built and loaded, so that draws made there repeat as well.
    if (options.seed)
        data::RandomStream::Seed(*options.seed);

    sim::ChamberRun run(chamber, scenes);
    if (options.window) {
        engine::sdl::SdlBackend backend(run.Engine(), {.width = 0, .height = 0, .window = true});
        // Escape opens the game's own quit window, whose answer ends the run.
        day::DayHooks hooks;
        // The hook holds a reference to the backend of this block and must not be called after it,
        // hence the empty hooks installed once the window has closed.
        hooks.quitApplication = [&backend] { backend.Quit(); };
        day::DayHooks::Use(hooks);
        run.Load();
        backend.Run();
        run.Engine().Scene().Clear();
        day::DayHooks::Use({});
    } else {
        run.RunHeadless();
    }
    // Exceptions stopped by the barrier do not reach main; counting them is what makes such a run
    // end with status 1.
    return engine::ExceptionBarrier::CaughtCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that stops early (a pager, head) must not kill the run before it cleans up.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App app{"Korvastelle's developer simulations: the test chamber's tools, without an editor."};
    bool list = false;
    std::string toolList;
    SimOptions options;
    app.add_flag("--list", list, "Names the tools");
    app.add_option("--tool", toolList, "The tools to run, A[,B]");
    app.add_flag("--all", options.all, "Runs every tool");
    app.add_option("--iterations", options.iterations, "numberOfIterations of the tools that run")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--set", options.settings, "Overrides an editor field, Tool.FIELD=VALUE");
    app.add_option("--seed", options.seed, "Seeds the game's random stream, for a repeatable run");
    app.add_flag("--window", options.window, "Opens the chamber in a window (the two visual tools)");
    CLI11_PARSE(app, argc, argv);

    if (list) {
        for (const auto& name : sim::SimRegistry::ToolNames())
            std::cout << name << "\n";
        return 0;
    }
    // Empty pieces are dropped, so "A,,B" gives A and B.
    std::stringstream names(toolList);
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty())
            options.tools.push_back(name);
    // --window may stand alone, because the visual tools act without being named.
    if (options.tools.empty() && !options.all && !options.window) {
        std::cerr << "Name the tools to run with --tool A[,B] or --all (--list names them).\n";
        return 2;
    }

    data::PlatformProfile::Set(data::Platform::Desktop, true);
    // The level is cast by number, so both enumerations must keep their levels in the same order.
    engine::EngineLog::SetSink([](engine::EngineLogLevel level, std::string_view message) {
        data::Log::Write(static_cast<data::LogLevel>(level), message);
    });
    int status = 0;
    try {
        status = Simulate(options);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n";
        status = 2;
    } catch (const std::exception& e) {
        data::Log::Error(std::string("The simulation cannot run: ") + e.what());
        status = 1;
    }
    engine::EngineLog::SetSink({});
    return status;
}
