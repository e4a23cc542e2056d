#pragma once

#include <string>
#include <string_view>

namespace korv::services {

/// Opens web pages through the desktop's opener. The opener is started directly (no shell) with
/// the link as its one argument, and only http and https links that carry nothing a program could
/// read as a second argument or an option are passed on.
class LinkOpener {
public:
    static constexpr const char* DESKTOP_OPENER = "xdg-open";

    /// An http or https link with a host, and no space or control character.
    static bool IsOpenable(std::string_view url);
    /// Starts the opener on the link; the opener is waited for off the caller's thread. False, and
    /// logged, when the link is refused or the opener cannot be started.
    static bool Open(const std::string& url);
    /// The program started, looked up on PATH; for tests.
    static void UseOpener(std::string program);
};

}  // namespace korv::services
