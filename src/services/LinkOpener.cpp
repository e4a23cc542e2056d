/*
 * Hands a web link to an external program in two steps: a check of the text, then a spawn with the
 * link as the only argument. Open runs the check itself, so callers need not. The program name is
 * one process-wide string, which UseOpener replaces for later calls.
 */
#include "services/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "data/Log.h"

extern char** environ;

namespace korv::services {

namespace {

std::string& Opener() {
    static std::string program = LinkOpener::DESKTOP_OPENER;
    return program;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

bool LinkOpener::IsOpenable(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = 8;
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/')
        return false;
    // Unsigned, so bytes from 0x80 up count as large values and pass.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F)
            return false;
    return true;
}

bool LinkOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        data::Log::Error("Not opening \"" + url + "\": only http and https links are opened");
        return false;
    }
    std::string program = Opener();
    char* arguments[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    if (failed != 0) {
        data::Log::Error("The link " + url + " cannot be opened: " + program + " does not start (" +
                         std::strerror(failed) + ")");
        return false;
    }
    data::Log::Info("Opening " + url);
    // The opener is reaped when it ends, so that it leaves no zombie behind.
    std::thread([child] {
        // A signal can interrupt the wait; without the retry the child would stay unreaped.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

void LinkOpener::UseOpener(std::string program) {
    Opener() = std::move(program);
}

}  // namespace korv::services
