#include "engine/EngineLog.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace korv::engine {

namespace {

EngineLog::Sink& CurrentSink() {
    static EngineLog::Sink sink;
    return sink;
}

spdlog::logger& DefaultLogger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto l =
            std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        l->set_pattern("[%H:%M:%S.%e] [engine] [%l] %v");
        return l;
    }();
    return *logger;
}

}  // namespace

void EngineLog::Info(std::string_view message) {
    Write(EngineLogLevel::Info, message);
}
void EngineLog::Warning(std::string_view message) {
    Write(EngineLogLevel::Warning, message);
}
void EngineLog::Error(std::string_view message) {
    Write(EngineLogLevel::Error, message);
}

void EngineLog::Exception(std::string_view messageAndStack) {
    Write(EngineLogLevel::Exception, messageAndStack);
}

void EngineLog::Write(EngineLogLevel level, std::string_view message) {
    if (CurrentSink()) {
        CurrentSink()(level, message);
        return;
    }
    switch (level) {
        case EngineLogLevel::Info:
            DefaultLogger().info("{}", message);
            break;
        case EngineLogLevel::Warning:
            DefaultLogger().warn("{}", message);
            break;
        case EngineLogLevel::Error:
        case EngineLogLevel::Exception:
            DefaultLogger().error("{}", message);
            break;
    }
}

void EngineLog::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace korv::engine
