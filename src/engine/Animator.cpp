/*
 * Plays a controller's state machine on one object and lets documents name that controller.
 * Setters only change parameter values; the late update then does one thing per frame: enter the
 * start state, take a transition, or advance the clip. Entering and advancing both sample the
 * clip's tracks onto their target objects first and send its events afterwards. The parameter
 * values, hooks and cached targets are lists parallel to those of the controller, so one index
 * serves both sides, and they are rebuilt whenever the controller is replaced.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Document.h"
#include "engine/DocumentLibrary.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/ExceptionBarrier.h"
#include "engine/FrameTime.h"
#include "engine/Graphic.h"

namespace korv::engine {

namespace {
// A clip shorter than a frame must not spin through thousands of cycles in one step.
constexpr int MAX_CYCLES_PER_STEP = 64;
}  // namespace

void PropertyReader<ControllerRef>::Read(const Json& value, LoadContext& context,
                                         const std::function<void(ControllerRef)>& assign) {
    if (!value.is_string())
        context.Fail("expected a controller name, found " + value.dump());
    auto controller = context.GetEngine().Documents().FindController(value.get<std::string>());
    if (!controller)
        context.Fail("no controller named " + value.dump());
    assign({controller});
}

// The first two errors end the check, because nothing more can be tested without a controller.
// Errors in events and tracks are collected instead, so one pass reports them all.
void PropertyReader<ControllerRef>::Check(const Json& value, DocumentCheck& check) {
    if (!value.is_string())
        return check.Error("expected a controller name, found " + value.dump());
    const AnimatorController* controller = check.FindController(value.get<std::string>());
    if (!controller)
        return check.Error("no controller named " + value.dump());
    // Events are sent to the animator's own object, so only the components there count, and one of
    // them having the handler is enough.
    auto components = check.ComponentsAt(check.CurrentPath());
    for (const AnimationClip& clip : controller->Clips()) {
        for (const AnimationEvent& event : clip.events) {
            bool reached = false;
            for (const ComponentType* type : components)
                reached = reached || type->FindHandler(event.handler);
            if (!reached)
                check.Error("animation event " + event.handler + " of clip '" + clip.name +
                            "' of controller '" + controller->Name() +
                            "' reaches no handler on the animator's object");
        }
        for (const AnimationTrack& track : clip.tracks)
            if (!check.HasObject(check.PathBelow(track.path)))
                check.Error("clip '" + clip.name + "' of controller '" + controller->Name() +
                            "' animates the missing object \"" + track.path + "\"");
    }
}

void Animator::Describe(TypeBuilder& type) {
    type.Property("controller", &Animator::SetControllerRef);
}

// Setting state_ to -1 makes the next LateUpdate enter the start state. The state being left gets
// no exit hooks, and old parameter values are lost in favour of the defaults. A null controller
// leaves the animator idle.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    state_ = -1;
    stateTime_ = 0;
    values_.clear();
    hooks_.clear();
    targets_.clear();
    if (!controller_)
        return;
    for (const AnimatorParameter& p : controller_->Parameters())
        values_.push_back(p.defaultValue);
    for (const AnimatorState& state : controller_->States()) {
        // Each state gets a list, even an empty one, so that hooks_ can be indexed by state
        // number. The hooks are made anew for this animator, while the specs they come from belong
        // to the shared controller.
        auto& made = hooks_.emplace_back();
        for (const HookSpec& hook : state.hooks)
            made.push_back((*hook.factory)(hook.settings, *controller_));
    }
    // One empty handle per track; Target fills it the first time the track is sampled.
    for (const AnimationClip& clip : controller_->Clips())
        targets_.emplace_back(clip.tracks.size());
}

// Turns a name into an index into values_. A missing controller, an unknown name and a parameter
// of the wrong kind all log an error and give -1, on which the setters do nothing and GetBool
// answers false.
int Animator::Parameter(std::string_view name, ParameterKind kind, const char* operation) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0 || controller_->Parameters()[static_cast<std::size_t>(index)].kind != kind) {
        EngineLog::Error(std::string(operation) + ": the animator of " + Owner().Path() + " has no " +
                         (kind == ParameterKind::Bool ? "bool" : "trigger") + " parameter " +
                         std::string(name));
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int p = Parameter(name, ParameterKind::Bool, "SetBool"); p >= 0)
        values_[static_cast<std::size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    int p = Parameter(name, ParameterKind::Bool, "GetBool");
    return p >= 0 && values_[static_cast<std::size_t>(p)];
}

// The trigger stays set until a transition that tests it is taken or ResetTrigger clears it.
// Setting it twice before then counts once.
void Animator::SetTrigger(std::string_view name) {
    if (int p = Parameter(name, ParameterKind::Trigger, "SetTrigger"); p >= 0)
        values_[static_cast<std::size_t>(p)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int p = Parameter(name, ParameterKind::Trigger, "ResetTrigger"); p >= 0)
        values_[static_cast<std::size_t>(p)] = false;
}

// The view points into the controller's own string, so it must not be kept after the controller is
// replaced.
std::string_view Animator::CurrentStateName() const {
    return state_ < 0 ? std::string_view{} : controller_->States()[static_cast<std::size_t>(state_)].name;
}

// Not wrapped for loops: 5 seconds into a looping clip of length 2 gives 2.5. A state without a
// clip counts as having length 1, so the result is plain seconds; a clip of length 0 counts as
// finished, giving 1.
float Animator::NormalizedTime() const {
    if (state_ < 0)
        return 0;
    int clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
    float length = clip < 0 ? 1.f : controller_->Clips()[static_cast<std::size_t>(clip)].length;
    return length > 0 ? stateTime_ / length : 1.f;
}

void Animator::LateUpdate() {
    if (!controller_)
        return;
    if (state_ < 0)
        return Enter(controller_->StartState());
    if (const AnimatorTransition* transition = ChooseTransition()) {
        // Triggers are used up before the hooks run, so one that an exit or enter hook sets again
        // survives for the next update. Bools keep their value.
        for (const AnimatorCondition& c : transition->conditions)
            if (controller_->Parameters()[static_cast<std::size_t>(c.parameter)].kind ==
                ParameterKind::Trigger)
                values_[static_cast<std::size_t>(c.parameter)] = false;
        int target = transition->to;
        Exit();
        return Enter(target);
    }
    Advance(Time().DeltaTime());
}

// All conditions must match, and an empty list matches at once. With an exit time of 0.9 and a
// clip of length 2, the transition also waits until 1.8 seconds in the state.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions)
        if (values_[static_cast<std::size_t>(c.parameter)] != c.equals)
            return false;
    return !transition.exitTime || NormalizedTime() >= *transition.exitTime;
}

const AnimatorTransition* Animator::ChooseTransition() const {
    for (const AnimatorTransition& t : controller_->Transitions()) {
        // The first match wins, so the order of transitions is their priority. A negative source
        // means any state except the target itself; without that exception, a bool that stays true
        // would restart the state every frame.
        bool fromHere = t.from == state_ || (t.from < 0 && t.to != state_);
        if (fromHere && ConditionsHold(t))
            return &t;
    }
    return nullptr;
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0;
    RunHooks(true);
    int clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
    if (clip < 0)
        return;
    const AnimationClip& c = controller_->Clips()[static_cast<std::size_t>(clip)];
    Apply(c, clip, 0);
    // The range excludes its start, so -1 is needed for events at time 0 to fire. The next Advance
    // starts from 0 and does not send them again.
    FireEvents(c, -1, 0);
}

void Animator::Exit() {
    RunHooks(false);
}

// Works on state_, so Exit must run before Enter changes it. hooks_ was filled in the order of the
// state's specs, so the same i gives the hook and its type for the error label.
void Animator::RunHooks(bool enter) {
    auto& hooks = hooks_[static_cast<std::size_t>(state_)];
    const AnimatorState& state = controller_->States()[static_cast<std::size_t>(state_)];
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        StateHook& hook = *hooks[i];
        ExceptionBarrier::Run(
            [&] {
                return std::string("state hook ") + state.hooks[i].type +
                       (enter ? " entering " : " leaving ") + state.name + " of " + DebugName();
            },
            [&] { enter ? hook.OnStateEnter(*this) : hook.OnStateExit(*this); });
    }
}

void Animator::Advance(float delta) {
    float from = stateTime_;
    stateTime_ += delta;
    int clip = controller_->States()[static_cast<std::size_t>(state_)].clip;
    if (clip < 0)
        return;
    const AnimationClip& c = controller_->Clips()[static_cast<std::size_t>(clip)];
    // stateTime_ itself keeps growing; only the sample is wrapped or clamped. In a loop of length
    // 2, going from 3.9 to 4.2 samples at 0.2; a clip that does not loop holds its last pose.
    float sample = c.loop && c.length > 0 ? std::fmod(stateTime_, c.length) : std::min(stateTime_, c.length);
    Apply(c, clip, sample);
    FireEvents(c, from, stateTime_);
}

// Sends events later than from and no later than to, so consecutive frames neither miss nor repeat
// one. With a loop of length 2 and an event at 0.1, the step from 3.9 to 4.2 covers cycles 1 and
// 2: 2.1 is already past, 4.1 fires. Without a loop only cycle 0 is tried, so an event fires once
// per stay in the state.
void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    if (clip.events.empty())
        return;
    int firstCycle = 0, lastCycle = 0;
    if (clip.loop && clip.length > 0) {
        firstCycle = static_cast<int>(std::floor(std::max(from, 0.f) / clip.length));
        lastCycle =
            std::min(static_cast<int>(std::floor(to / clip.length)), firstCycle + MAX_CYCLES_PER_STEP);
    }
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle)
        for (const AnimationEvent& event : clip.events) {
            float at = static_cast<float>(cycle) * clip.length + event.time;
            if (at > from && at <= to)
                Owner().SendMessage(event.handler, event.argument);
        }
}

GameObject* Animator::Target(int clip, int track) {
    Handle<GameObject>& target = targets_[static_cast<std::size_t>(clip)][static_cast<std::size_t>(track)];
    // An empty handle means the object was not looked up yet or is gone, so it is searched for
    // again. A missing object is therefore logged at each sampling, and is animated once it
    // exists.
    if (GameObject* object = target.Get())
        return object;
    const std::string& path =
        controller_->Clips()[static_cast<std::size_t>(clip)].tracks[static_cast<std::size_t>(track)].path;
    target = path.empty() ? &Owner() : Owner().Find(path);
    if (!target)
        EngineLog::Error("The animator of " + Owner().Path() + " animates the missing object " + path);
    return target.Get();
}

// Each track writes only its own property, so separate x and y tracks combine, and of two tracks
// on the same property the later one wins. A track without a target is skipped and the rest still
// run.
void Animator::Apply(const AnimationClip& clip, int clipIndex, float time) {
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        GameObject* target = Target(clipIndex, static_cast<int>(i));
        if (!target)
            continue;
        Transform& t = target->GetTransform();
        switch (track.property) {
            case AnimatedProperty::PositionX:
                t.position.x = track.ValueAt(time);
                break;
            case AnimatedProperty::PositionY:
                t.position.y = track.ValueAt(time);
                break;
            case AnimatedProperty::Scale:
                t.scale = {track.ValueAt(time), track.ValueAt(time)};
                break;
            case AnimatedProperty::ScaleX:
                t.scale.x = track.ValueAt(time);
                break;
            case AnimatedProperty::ScaleY:
                t.scale.y = track.ValueAt(time);
                break;
            case AnimatedProperty::Active:
                // Boolean keys are stored as 1 and 0, so 0.5 separates on from off.
                target->SetActive(track.ValueAt(time) >= 0.5f);
                break;
            case AnimatedProperty::Color:
            case AnimatedProperty::Alpha: {
                Graphic* graphic = target->GetComponent<Graphic>();
                if (!graphic)
                    break;
                if (track.property == AnimatedProperty::Alpha) {
                    graphic->SetAlpha(track.ValueAt(time));
                } else {
                    Color color = track.ColorAt(time);
                    // The graphic's present alpha is kept, so a colour track and an alpha track on
                    // one object work in either order.
                    color.a = graphic->GetColor().a;
                    graphic->SetColor(color);
                }
                break;
            }
        }
    }
}

}  // namespace korv::engine
