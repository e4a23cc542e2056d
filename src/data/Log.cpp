/*
 * Sends each log line to stdout through one spdlog logger and then to the registered listeners.
 * The four level methods all go through Write(), which calls the listeners on the logging thread
 * before it returns. LogCapture is such a listener: it registers itself when constructed, collects
 * lines under its own mutex and unregisters when destroyed.
 */
#include "data/Log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <map>

namespace korv::data {

namespace {

bool IsOfLevel(LogLevel line, LogLevel asked) {
    // Asking for Error also finds Exception lines, but asking for Exception does not find Error
    // lines.
    return line == asked || (asked == LogLevel::Error && line == LogLevel::Exception);
}

struct Listeners {
    std::mutex mutex;
    std::map<int, Log::Listener> byHandle;
    // Handles count up from 1 and are not reused, so byHandle walks the listeners in order of
    // registration.
    int next = 1;
};

Listeners& TheListeners() {
    static Listeners listeners;
    return listeners;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l = std::make_shared<spdlog::logger>("korv", std::make_shared<spdlog::sinks::stdout_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [%l] %v");
        l->set_level(spdlog::level::info);
        return l;
    }();
    return *logger;
}

}  // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(std::string_view messageAndStack) {
    Write(LogLevel::Exception, messageAndStack);
}

void Log::Write(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info:
            // The message is an argument and not the format string, so braces in it are printed as
            // they stand.
            Logger().info("{}", message);
            break;
        case LogLevel::Warning:
            Logger().warn("{}", message);
            break;
        case LogLevel::Error:
        case LogLevel::Exception:
            // Stdout shows both levels as error; the level passed to the listeners still tells
            // them apart.
            Logger().error("{}", message);
            break;
    }
    std::vector<Listener> copy;
    {
        // The lock covers only the copying. Listeners run after it is released, so one of them can
        // add or remove listeners, or log a line itself, without deadlock on this mutex.
        std::lock_guard lock(TheListeners().mutex);
        for (auto& [handle, listener] : TheListeners().byHandle)
            copy.push_back(listener);
    }
    for (auto& listener : copy)
        listener(level, message);
}

int Log::AddListener(Listener listener) {
    auto& l = TheListeners();
    std::lock_guard lock(l.mutex);
    int handle = l.next++;
    l.byHandle.emplace(handle, std::move(listener));
    return handle;
}

void Log::RemoveListener(int handle) {
    auto& l = TheListeners();
    std::lock_guard lock(l.mutex);
    // An unknown or already removed handle does nothing.
    l.byHandle.erase(handle);
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Log";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enum.
    return "Log";
}

LogCapture::LogCapture() {
    // The callback holds this object's address, so the capture cannot be copied and must
    // unregister in its destructor.
    handle_ = Log::AddListener([this](LogLevel level, std::string_view message) {
        std::lock_guard lock(mutex_);
        // The text is copied because the view need not outlive the call.
        lines_.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(handle_);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can walk it while other threads go on
    // logging.
    return lines_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (IsOfLevel(line.level, level) && line.message.find(text) != std::string::npos)
            return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& line : lines_)
        if (IsOfLevel(line.level, level))
            ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace korv::data
