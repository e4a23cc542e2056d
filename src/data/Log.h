#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace korv::data {

/// Exception: an error that the engine's exception barrier caught; its message is followed by its
/// stack on the next lines. The order matches the engine's levels.
enum class LogLevel { Info, Warning, Error, Exception };

/// The game's log: three levels, written to stdout through spdlog. Listeners see every line
/// (the error log file and the tests' capture hang here).
class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view messageAndStack);
    static void Write(LogLevel level, std::string_view message);

    /// Returns a handle for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int handle);

    static const char* LevelName(LogLevel level);
};

struct LogLine {
    LogLevel level;
    std::string message;
};

/// Records every log line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    /// True when a line of this level contains the text; an exception is an error too.
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
    int handle_;
};

}  // namespace korv::data
