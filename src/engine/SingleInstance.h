#pragma once

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SceneGraph.h"

namespace korv::engine {

/// The one instance of a component class that the game keeps for the run (a manager). Call
/// Claim from the component's Awake: the first claimant becomes the instance; a second copy,
/// brought by a later scene, destroys its own object and Claim returns false.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }

    static bool Claim(T& self, bool keepAcrossLoads) {
        if (T* existing = instance_.Get(); existing && existing != &self) {
            self.Scene().Destroy(self.Owner());
            return false;
        }
        instance_ = Handle<T>(&self);
        if (keepAcrossLoads)
            self.Scene().KeepAcrossLoads(self.Owner());
        return true;
    }

private:
    static inline Handle<T> instance_;
};

}  // namespace korv::engine
