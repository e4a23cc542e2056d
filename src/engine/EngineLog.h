#pragma once

#include <functional>
#include <string_view>

namespace korv::engine {

/// Exception: an error caught by the exception barrier; its message is followed by its stack.
enum class EngineLogLevel { Info, Warning, Error, Exception };

/// The engine's one way out to a log. Until the game connects its own log, lines go to stderr
/// through spdlog; the game (and the test runner) set a sink once at start.
class EngineLog {
public:
    using Sink = std::function<void(EngineLogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view messageAndStack);
    static void Write(EngineLogLevel level, std::string_view message);

    /// An empty sink puts the default back.
    static void SetSink(Sink sink);
};

}  // namespace korv::engine
