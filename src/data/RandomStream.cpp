/*
 * Supplies random numbers through one replaceable source. RandomStream sends each draw to the
 * source in the current slot, or to a default generator when the slot is null. ScriptedRandom
 * replays queued draws and throws when the caller's draws do not fit the script. The slot is a
 * plain pointer that owns nothing, so a source must live as long as it is in use.
 */
#include "data/RandomStream.h"

#include <stdexcept>
#include <string>

namespace korv::data {

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed) {}

void SeededRandom::Seed(std::uint32_t seed) {
    engine_.seed(seed);
}

float SeededRandom::Value() {
    // Divide by the largest draw so that both 0 and 1 can come out.
    return static_cast<float>(static_cast<double>(engine_()) / static_cast<double>(std::mt19937::max()));
}

int SeededRandom::Range(int min, int maxExclusive) {
    // An empty range returns without touching the engine, so it does not shift the draws that
    // follow.
    if (maxExclusive <= min)
        return min;
    // The distribution includes both ends, hence the minus 1: Range(0, 4) gives 0 to 3. The
    // standard does not fix its algorithm, so one seed may give different integers with another
    // standard library.
    std::uniform_int_distribution<std::int64_t> dist(min, static_cast<std::int64_t>(maxExclusive) - 1);
    return static_cast<int>(dist(engine_));
}

ScriptedRandom& ScriptedRandom::PushValue(float value) {
    script_.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushRange(int value) {
    // The argument's type selects the stored kind, int here and float in PushValue, which the
    // draws check later.
    script_.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::PushValues(std::initializer_list<float> values) {
    for (float v : values)
        PushValue(v);
    return *this;
}

float ScriptedRandom::Value() {
    if (script_.empty())
        throw std::logic_error("ScriptedRandom: unscripted value draw #" + std::to_string(drawCount_ + 1));
    // A null result means the front entry is of the other kind. The throw comes before the pop and
    // the count, so a failed draw leaves the script unchanged.
    auto* v = std::get_if<float>(&script_.front());
    if (!v)
        throw std::logic_error("ScriptedRandom: draw #" + std::to_string(drawCount_ + 1) +
                               " is a value draw, a range draw was scripted");
    float value = *v;
    script_.pop_front();
    ++drawCount_;
    return value;
}

int ScriptedRandom::Range(int min, int maxExclusive) {
    if (script_.empty())
        throw std::logic_error("ScriptedRandom: unscripted range draw #" + std::to_string(drawCount_ + 1));
    auto* v = std::get_if<int>(&script_.front());
    if (!v)
        throw std::logic_error("ScriptedRandom: draw #" + std::to_string(drawCount_ + 1) +
                               " is a range draw, a value draw was scripted");
    int value = *v;
    // An empty range admits only min, as in SeededRandom: Range(5, 5) accepts a scripted 5. Unlike
    // there, it still uses up an entry.
    int top = maxExclusive <= min ? min + 1 : maxExclusive;
    if (value < min || value >= top)
        throw std::logic_error("ScriptedRandom: scripted " + std::to_string(value) + " outside [" +
                               std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    script_.pop_front();
    ++drawCount_;
    return value;
}

namespace {

SeededRandom& DefaultStream() {
    static SeededRandom stream{std::random_device{}()};
    return stream;
}

// Returns a reference to the pointer, so callers can replace it as well as read it.
RandomSource*& CurrentSlot() {
    static RandomSource* current = nullptr;
    return current;
}

}  // namespace

RandomSource& RandomStream::Current() {
    RandomSource* current = CurrentSlot();
    return current ? *current : DefaultStream();
}

void RandomStream::Seed(std::uint32_t seed) {
    DefaultStream().Seed(seed);
    // Inside a ScopedRandomStream this drops the scoped source at once; the scope's end still
    // restores the earlier one.
    CurrentSlot() = nullptr;
}

void RandomStream::Use(RandomSource* source) {
    CurrentSlot() = source;
}

ScopedRandomStream::ScopedRandomStream(RandomSource& source) : previous_(CurrentSlot()) {
    CurrentSlot() = &source;
}

ScopedRandomStream::~ScopedRandomStream() {
    CurrentSlot() = previous_;
}

}  // namespace korv::data
