#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Argument.h"
#include "engine/Color.h"
#include "engine/Json.h"
#include "engine/StateHook.h"

namespace korv::engine {

class Document;

enum class AnimatedProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Color, Alpha, Active };

/// One animated value of an object below the animator ("" is the animator's own object).
/// Keys are (time, value), linear between keys; colours are "#RRGGBB" keys; active steps.
struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::PositionX;
    std::vector<std::pair<float, float>> keys;
    std::vector<std::pair<float, Color>> colorKeys;

    float ValueAt(float time) const;
    Color ColorAt(float time) const;
};

/// A named method of the animator's object called when the clip passes its time.
struct AnimationEvent {
    float time = 0;
    std::string handler;
    Argument argument;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
};

enum class ParameterKind { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterKind kind = ParameterKind::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    int parameter = 0;
    bool equals = true;  // a trigger's condition is "is set"
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state (but never into the state it is in)
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    /// Taken only once the state's clip has played this fraction of its length.
    std::optional<float> exitTime;
};

struct HookSpec {
    std::string type;
    Json settings;
    const StateHookFactory* factory = nullptr;
};

struct AnimatorState {
    std::string name;
    int clip = -1;
    std::vector<HookSpec> hooks;
};

/// A state machine as data, read from a controller document:
///   {"kind": "controller", "name": "Balloon",
///    "parameters": {"IsIn": "bool", "popIn": "trigger"},
///    "clips": {"PopIn": {"length": 0.3, "loop": false,
///              "tracks": [{"path": "", "property": "scale", "keys": [[0, 0], [0.3, 1]]}],
///              "events": [{"time": 0.3, "handler": "Popped"}]}},
///    "states": {"Hidden": {"hooks": [{"type": "SetBool", "parameter": "IsIn", "value": false}]},
///               "Shown": {"clip": "PopIn"}},
///    "start": "Hidden",
///    "transitions": [{"from": "Hidden", "to": "Shown", "when": [{"parameter": "popIn"}]},
///                    {"from": "*", "to": "Hidden", "when": [{"parameter": "IsIn", "equals": false}],
///                     "exitTime": 1}]}
class AnimatorController {
public:
    using HookTypes = std::map<std::string, StateHookFactory, std::less<>>;

    /// Raises DocumentError naming the document and the spot.
    static std::shared_ptr<const AnimatorController> Read(const Document& document, const HookTypes& hooks);

    const std::string& Name() const { return name_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    int StartState() const { return startState_; }
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

private:
    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorTransition> transitions_;
    int startState_ = 0;
};

}  // namespace korv::engine
