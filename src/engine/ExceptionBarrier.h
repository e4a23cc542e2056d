#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

namespace korv::engine {

/// Every callback the engine makes into game code (updates, routine steps, handlers, state hooks,
/// animation events, listeners) runs inside this barrier: an exception is logged as an error with
/// where it happened and the stack, and the frame goes on.
class ExceptionBarrier {
public:
    /// Runs the call; returns false when it threw. `where` is a text, or a callable giving one,
    /// so that describing the spot costs nothing while nothing fails.
    template <class Call, class Where>
    static bool Run(Where&& where, Call&& call) {
        try {
            call();
            return true;
        } catch (const std::exception& e) {
            Report(Describe(where), e.what());
        } catch (...) {
            Report(Describe(where), "unknown exception");
        }
        return false;
    }

    /// Errors caught since start.
    static int CaughtCount();

private:
    template <class Where>
    static std::string Describe(Where& where) {
        if constexpr (std::is_invocable_v<Where&>)
            return std::string(where());
        else
            return std::string(where);
    }
    static void Report(const std::string& where, std::string_view what);
};

}  // namespace korv::engine
