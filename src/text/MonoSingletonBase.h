#pragma once

namespace korv::text {

/// What a host needs from a single-instance component: its creation step and the hook that runs
/// when its object is destroyed.
class MonoSingletonBase {
public:
    virtual ~MonoSingletonBase() = default;
    /// Runs once, when the component is added to its object.
    virtual void Awake() {}
    /// Runs when the component's object is destroyed.
    virtual void OnDestroy() = 0;
};

}  // namespace korv::text
