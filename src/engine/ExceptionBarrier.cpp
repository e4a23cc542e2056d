#include "engine/ExceptionBarrier.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/EngineLog.h"

namespace korv::engine {

namespace {

int caught = 0;

// The stack where the last exception was thrown, taken by the throw hook below: by the time the
// barrier catches, the frames that threw are gone.
constexpr int MAX_FRAMES = 48;
thread_local void* thrownFrames[MAX_FRAMES];
thread_local int thrownFrameCount = 0;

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

std::string ThrownStack() {
    int count = thrownFrameCount;
    thrownFrameCount = 0;
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(thrownFrames, count), &std::free);
    std::string stack;
    // The first frame is the throw hook itself.
    for (int i = 1; symbols && i < count; ++i)
        stack += "\n  at " + Demangled(symbols.get()[i]);
    return stack;
}

}  // namespace

int ExceptionBarrier::CaughtCount() {
    return caught;
}

void ExceptionBarrier::Report(const std::string& where, std::string_view what) {
    ++caught;
    EngineLog::Error("Exception in " + where + ": " + std::string(what) + ThrownStack());
}

}  // namespace korv::engine

// The link wraps __cxa_throw (see the engine's CMakeLists), so every throw notes its stack.
extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destructor)(void*));

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
    korv::engine::thrownFrameCount = backtrace(korv::engine::thrownFrames, korv::engine::MAX_FRAMES);
    __real___cxa_throw(object, type, destructor);
}

}  // extern "C"
