#include "services/ExceptionManager.h"

#include "engine/SingleInstance.h"
#include "engine/StackTrace.h"
#include "services/LocalTime.h"
#include "storage/DataFolders.h"

namespace korv::services {

ExceptionManager* ExceptionManager::Instance() {
    return engine::SingleInstance<ExceptionManager>::Instance();
}

void ExceptionManager::Awake() {
    if (!engine::SingleInstance<ExceptionManager>::Claim(*this, true))
        return;
    auto path = storage::DataFolders::PathFor(EXCEPTIONS_FILENAME);
    if (!path) {
        data::Log::Warning("No data folder: the error log is not kept");
        return;
    }
    m_Writer = std::make_shared<RotatingLogFile>(*path, MAXIMUM_BYTES);
    // The listener holds the writer, so a line logged on another thread while this component goes
    // still has a file to go to.
    listener = data::Log::AddListener([writer = m_Writer](data::LogLevel level, std::string_view message) {
        HandleLog(*writer, level, message);
    });
}

void ExceptionManager::OnDestroy() {
    if (!m_Writer)
        return;
    data::Log::RemoveListener(listener);
    m_Writer.reset();
    data::Log::Info("Exception Handler file was closed");
}

void ExceptionManager::Flush() {
    if (m_Writer)
        m_Writer->Flush();
}

void ExceptionManager::HandleLog(RotatingLogFile& writer, data::LogLevel level, std::string_view message) {
    std::string stack;
    if (level == data::LogLevel::Exception) {
        // An exception's line carries its stack after the first line.
        auto end = message.find('\n');
        if (end != std::string_view::npos) {
            stack = std::string(message.substr(end + 1));
            message = message.substr(0, end);
        }
    } else if (level == data::LogLevel::Error) {
        // Where the error was logged from, less the log's own frames.
        stack = engine::StackTrace::Current(4);
        if (!stack.empty())
            stack.erase(0, 1);
    } else {
        return;
    }
    writer.Append(Entry(LocalTime::Now("%Y%m%d%H%M%S"), data::Log::LevelName(level), message, stack));
}

std::string ExceptionManager::Entry(const std::string& localTime, std::string_view severity,
                                    std::string_view message, std::string_view stackTrace) {
    std::string entry = localTime + " - ";
    entry.append(severity).append(": ").append(message).append("\n").append(stackTrace).append("\n");
    return entry;
}

}  // namespace korv::services
