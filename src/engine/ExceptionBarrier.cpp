#include "engine/ExceptionBarrier.h"

#include <execinfo.h>

#include <string>
#include <typeinfo>

#include "engine/EngineLog.h"
#include "engine/StackTrace.h"

namespace korv::engine {

namespace {

int caught = 0;

// The stack where the last exception was thrown, taken by the throw hook below: by the time the
// barrier catches, the frames that threw are gone.
thread_local void* thrownFrames[StackTrace::MAX_FRAMES];
thread_local int thrownFrameCount = 0;

std::string ThrownStack() {
    int count = thrownFrameCount;
    thrownFrameCount = 0;
    // The first frame is the throw hook itself.
    return StackTrace::Format(thrownFrames, count, 1);
}

}  // namespace

int ExceptionBarrier::CaughtCount() {
    return caught;
}

void ExceptionBarrier::Report(const std::string& where, std::string_view what) {
    ++caught;
    EngineLog::Exception("Exception in " + where + ": " + std::string(what) + ThrownStack());
}

}  // namespace korv::engine

// The link wraps __cxa_throw (see the engine's CMakeLists), so every throw notes its stack.
extern "C" {
[[noreturn]] void __real___cxa_throw(void* object, std::type_info* type, void (*destructor)(void*));

[[noreturn]] void __wrap___cxa_throw(void* object, std::type_info* type, void (*destructor)(void*)) {
    korv::engine::thrownFrameCount =
        backtrace(korv::engine::thrownFrames, korv::engine::StackTrace::MAX_FRAMES);
    __real___cxa_throw(object, type, destructor);
}

}  // extern "C"
