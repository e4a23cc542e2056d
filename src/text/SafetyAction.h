/*
 * Puts an empty-check around std::function calls, which throw std::bad_function_call when nothing
 * is set; whatever the callback itself throws still reaches the caller.
 */
#pragma once

#include <functional>

namespace korv::text {

/// Calls a callback only when one is set.
class SafetyAction {
public:
    static void SafeInvoke(const std::function<void()>& action) {
        if (action)
            action();
    }
    template <class A>
    static void SafeInvoke(const std::function<void(A)>& action, A a) {
        if (action)
            action(a);
    }
    template <class A, class B>
    static void SafeInvoke(const std::function<void(A, B)>& action, A a, B b) {
        if (action)
            action(a, b);
    }
};

}  // namespace korv::text
