#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/Log.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "services/RotatingLogFile.h"

namespace korv::services {

/// Keeps, for the whole run, the error log in the data folder: every error line of the log and
/// every exception caught by the engine's barrier, with its stack, appended and flushed at once.
class ExceptionManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ExceptionManager";
    static constexpr const char* EXCEPTIONS_FILENAME = "KV_Errors.log";
    static constexpr std::uintmax_t MAXIMUM_BYTES = 1024 * 1024;

    static ExceptionManager* Instance();

    /// One entry: "yyyyMMddHHmmss - Severity: message", the stack on the next line, a line end.
    static std::string Entry(const std::string& localTime, std::string_view severity,
                             std::string_view message, std::string_view stackTrace);
    /// Waits until the entries so far are in the file.
    void Flush();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void HandleLog(RotatingLogFile& writer, data::LogLevel level, std::string_view message);

    std::shared_ptr<RotatingLogFile> m_Writer;
    int listener = 0;
};

}  // namespace korv::services
