/*
 * Builds a controller from a JSON document and computes track values at a given time. Reading goes
 * from parameters and clips to states and then transitions, because each step turns names into
 * indexes of lists filled earlier. The animator uses those indexes without checking them, so an
 * unknown name has to be refused here. A mistake the reader finds throws an error naming the
 * document and the spot, and no partly built controller is returned. The finished controller is
 * handed out as const and can be shared by many animators.
 */
#include "engine/AnimatorController.h"

#include <algorithm>

#include "engine/Document.h"

namespace korv::engine {

namespace {

// Built on the first call and kept. A new property needs a name here and a case in
// Animator::Apply.
const std::map<std::string, AnimatedProperty, std::less<>>& PropertyNames() {
    static const std::map<std::string, AnimatedProperty, std::less<>> names = {
        {"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
        {"scale", AnimatedProperty::Scale},          {"scale.x", AnimatedProperty::ScaleX},
        {"scale.y", AnimatedProperty::ScaleY},       {"color", AnimatedProperty::Color},
        {"alpha", AnimatedProperty::Alpha},          {"active", AnimatedProperty::Active}};
    return names;
}

/// Reading one controller document, with the spot named in every error.
class ControllerReader {
public:
    // Only references are kept, so the document and the hook table must outlive the reader.
    ControllerReader(const Document& document, const AnimatorController::HookTypes& hooks)
        : document_(document), hooks_(hooks) {}

    // Never returns, which is why callers go on to use the checked value without an else or a
    // return.
    [[noreturn]] void Fail(const std::string& where, const std::string& message) const {
        throw DocumentError(document_.Describe() + ", " + where + ": " + message);
    }

    // The key is tested first because indexing a const object with a missing key is not defined.
    // The result refers into the given object and lives only as long as it does.
    const Json& Member(const Json& object, const char* key, const std::string& where) const {
        if (!object.is_object() || !object.contains(key))
            Fail(where, std::string("needs \"") + key + "\"");
        return object[key];
    }

    float Number(const Json& value, const std::string& where) const {
        if (!value.is_number())
            Fail(where, "expected a number, found " + value.dump());
        return value.get<float>();
    }

    // Colour keys and number keys go into separate lists, and the one not used stays empty. The
    // property therefore decides whether ColorAt or ValueAt may be called on the track.
    AnimationTrack Track(const Json& node, const std::string& where) const {
        AnimationTrack track;
        track.path = node.value("path", "");
        std::string property = Member(node, "property", where).get<std::string>();
        auto it = PropertyNames().find(property);
        if (it == PropertyNames().end())
            Fail(where, "unknown property \"" + property + "\"");
        track.property = it->second;
        const Json& keys = Member(node, "keys", where);
        // An empty list is refused because sampling reads the first and last key without a check.
        if (!keys.is_array() || keys.empty())
            Fail(where, "keys must be a non-empty list of [time, value]");
        for (const Json& key : keys) {
            if (!key.is_array() || key.size() != 2)
                Fail(where, "a key is [time, value], found " + key.dump());
            float time = Number(key[0], where);
            if (track.property == AnimatedProperty::Color) {
                auto color = key[1].is_string() ? Color::Parse(key[1].get<std::string>()) : std::nullopt;
                if (!color)
                    Fail(where, "a colour key is \"#RRGGBB\", found " + key[1].dump());
                track.colorKeys.emplace_back(time, *color);
            } else {
                // A boolean is stored as a number, so [0.5, true] becomes 1 at time 0.5.
                track.keys.emplace_back(
                    time, key[1].is_boolean() ? (key[1].get<bool>() ? 1.f : 0.f) : Number(key[1], where));
            }
        }
        return track;
    }

    AnimationClip Clip(const std::string& name, const Json& node) const {
        std::string where = "clip '" + name + "'";
        AnimationClip clip;
        clip.name = name;
        clip.length = Number(Member(node, "length", where), where);
        clip.loop = node.value("loop", false);
        for (const Json& track : ListOf(node, "tracks"))
            clip.tracks.push_back(Track(track, where));
        for (const Json& event : ListOf(node, "events")) {
            AnimationEvent e;
            e.time = Number(Member(event, "time", where), where);
            e.handler = Member(event, "handler", where).get<std::string>();
            try {
                // A missing argument is converted as JSON null. The conversion error knows nothing
                // of the document, so it is rethrown through Fail with the clip's name.
                e.argument = ArgumentFromJson(event.value("argument", Json()));
            } catch (const std::invalid_argument& error) {
                Fail(where, error.what());
            }
            clip.events.push_back(std::move(e));
        }
        // Animator::FireEvents walks this list in order, so sorting makes the events of one cycle
        // go out by time, however the document lists them. Events with equal times have no
        // guaranteed order.
        std::sort(clip.events.begin(), clip.events.end(),
                  [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return clip;
    }

    HookSpec Hook(const Json& node, const std::string& where) const {
        HookSpec spec;
        spec.type = Member(node, "type", where).get<std::string>();
        auto it = hooks_.find(spec.type);
        if (it == hooks_.end())
            Fail(where, "unknown state hook type \"" + spec.type + "\"");
        // A pointer into the hook table, followed again whenever an animator takes this
        // controller. The table's entry must therefore live as long as the controller does.
        spec.factory = &it->second;
        // The whole node is kept, so the factory sees every setting beside the type.
        spec.settings = node;
        return spec;
    }

    const Document& document_;
    const AnimatorController::HookTypes& hooks_;
};

}  // namespace

// Needs at least one key, with times in rising order. Times outside the keys give the first or
// last value. Between keys the value is linear: with (0, 10) and (2, 20), time 0.5 gives 10 + 10 *
// 0.5 / 2 = 12.5.
float AnimationTrack::ValueAt(float time) const {
    if (time <= keys.front().first)
        return keys.front().second;
    if (time >= keys.back().first)
        return keys.back().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].first)
            continue;
        auto [t0, v0] = keys[i - 1];
        auto [t1, v1] = keys[i];
        // An on/off track does not blend; the earlier key holds until time passes the next one.
        // The second test guards the division below against two keys at the same time. Such a pair
        // makes a jump: with (1, 5) and (1, 9), time 1 gives 5 and later times start from 9.
        if (property == AnimatedProperty::Active || t1 <= t0)
            return v0;
        return v0 + (v1 - v0) * (time - t0) / (t1 - t0);
    }
    return keys.back().second;
}

// Same search and limits as ValueAt, on the colour keys. All channels share one fraction f:
// between keys at 1 and 3, time 1.5 gives 0.25, a quarter of the way to the second colour.
Color AnimationTrack::ColorAt(float time) const {
    if (time <= colorKeys.front().first)
        return colorKeys.front().second;
    if (time >= colorKeys.back().first)
        return colorKeys.back().second;
    for (std::size_t i = 1; i < colorKeys.size(); ++i) {
        if (time > colorKeys[i].first)
            continue;
        auto [t0, c0] = colorKeys[i - 1];
        auto [t1, c1] = colorKeys[i];
        float f = t1 <= t0 ? 0 : (time - t0) / (t1 - t0);
        return {c0.r + (c1.r - c0.r) * f, c0.g + (c1.g - c0.g) * f, c0.b + (c1.b - c0.b) * f,
                c0.a + (c1.a - c0.a) * f};
    }
    return colorKeys.back().second;
}

std::shared_ptr<const AnimatorController> AnimatorController::Read(const Document& document,
                                                                   const HookTypes& hooks) {
    ControllerReader reader(document, hooks);
    const Json& body = document.Body();
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = document.Name();

    // Held in locals: items() of a temporary would dangle.
    const Json parameters = body.value("parameters", Json::object());
    const Json clips = body.value("clips", Json::object());
    for (const auto& [name, kind] : parameters.items()) {
        if (kind != "bool" && kind != "trigger")
            reader.Fail("parameter '" + name + "'", "is \"bool\" or \"trigger\", found " + kind.dump());
        controller->parameters_.push_back(
            {name, kind == "bool" ? ParameterKind::Bool : ParameterKind::Trigger});
    }
    // Clips are read before states because a state stores its clip as an index into this list.
    for (const auto& [name, clip] : clips.items())
        controller->clips_.push_back(reader.Clip(name, clip));

    const Json& states = reader.Member(body, "states", "the controller");
    // At least one state is required, since the default start below is taken from the front of the
    // list.
    if (!states.is_object() || states.empty())
        reader.Fail("the controller", "needs at least one state");
    for (const auto& [name, node] : states.items()) {
        std::string where = "state '" + name + "'";
        AnimatorState state;
        state.name = name;
        if (node.contains("clip")) {
            std::string clip = node["clip"];
            auto it = std::find_if(controller->clips_.begin(), controller->clips_.end(),
                                   [&](const AnimationClip& c) { return c.name == clip; });
            if (it == controller->clips_.end())
                reader.Fail(where, "unknown clip \"" + clip + "\"");
            state.clip = static_cast<int>(it - controller->clips_.begin());
        }
        for (const Json& hook : ListOf(node, "hooks"))
            state.hooks.push_back(reader.Hook(hook, where));
        controller->states_.push_back(std::move(state));
    }
    // Without a "start" entry, the state stored first by the loop above is used.
    std::string start = body.value("start", controller->states_.front().name);
    controller->startState_ = controller->FindState(start);
    if (controller->startState_ < 0)
        reader.Fail("the controller", "unknown start state \"" + start + "\"");

    // Read after all states, so a transition may name any of them. The document's order is kept,
    // and the animator takes the first transition that holds.
    for (const Json& node : ListOf(body, "transitions")) {
        std::string where = "transition " + node.dump();
        AnimatorTransition transition;
        std::string from = reader.Member(node, "from", where);
        std::string to = reader.Member(node, "to", where);
        transition.from = from == "*" ? -1 : controller->FindState(from);
        transition.to = controller->FindState(to);
        // -1 stands both for "*" and for a state that was not found, so the source is an error
        // only when it was not written as "*".
        if ((from != "*" && transition.from < 0) || transition.to < 0)
            reader.Fail(where, "names an unknown state");
        for (const Json& condition : ListOf(node, "when")) {
            std::string parameter = reader.Member(condition, "parameter", where);
            int index = controller->FindParameter(parameter);
            if (index < 0)
                reader.Fail(where, "unknown parameter \"" + parameter + "\"");
            // Without "equals" the condition asks for true, so naming the parameter is enough to
            // wait for a trigger.
            transition.conditions.push_back({index, condition.value("equals", true)});
        }
        // Measured in clip lengths, not seconds: 1 is the end of the clip and 2 the end of its
        // second pass.
        if (node.contains("exitTime"))
            transition.exitTime = reader.Number(node["exitTime"], where);
        controller->transitions_.push_back(std::move(transition));
    }

    // Every hook is made once now, so that bad settings fail when the controller loads.
    for (const AnimatorState& state : controller->states_)
        for (const HookSpec& hook : state.hooks)
            try {
                (*hook.factory)(hook.settings, *controller);
            } catch (const std::exception& e) {
                // The trial hook is dropped at once; animators make their own later. The trial
                // comes last so that a factory is given a controller with its parameters, clips,
                // states and transitions in place. Its exception is rethrown with the state and
                // hook type added.
                reader.Fail("state '" + state.name + "', hook " + hook.type, e.what());
            }
    return controller;
}

// Compares the exact name and gives -1 when there is none, which callers must test before
// indexing. The index stays valid for the controller's life, as the lists are filled only during
// Read.
int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

}  // namespace korv::engine
