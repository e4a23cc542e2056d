#include "engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace korv::engine {

namespace {

// One frame of backtrace_symbols() looks like "binary(mangled+0x1f) [0x...]"; the mangled part is
// demangled so the log names the functions.
std::string Demangled(const char* frame) {
    std::string text(frame);
    auto open = text.find('(');
    auto plus = text.find('+', open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !name)
        return text;
    return text.substr(0, open + 1) + name.get() + text.substr(plus);
}

}  // namespace

std::string StackTrace::Current(int skip) {
    void* frames[MAX_FRAMES];
    int count = backtrace(frames, MAX_FRAMES);
    // This function's own frame is left out too.
    return Format(frames, count, skip + 1);
}

std::string StackTrace::Format(void* const* frames, int count, int skip) {
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string stack;
    for (int i = skip; symbols && i < count; ++i)
        stack += "\n  at " + Demangled(symbols.get()[i]);
    return stack;
}

}  // namespace korv::engine
