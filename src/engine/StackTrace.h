#pragma once

#include <string>

namespace korv::engine {

/// The call stack as text, one "\n  at function" line per frame, function names demangled.
class StackTrace {
public:
    static constexpr int MAX_FRAMES = 48;

    /// The stack of the caller, leaving out `skip` frames above it.
    static std::string Current(int skip = 0);
    /// The frames taken earlier with backtrace(), leaving out the first `skip`.
    static std::string Format(void* const* frames, int count, int skip);
};

}  // namespace korv::engine
