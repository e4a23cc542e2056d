#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <variant>

namespace korv::data {

/// A source of uniform numbers in the two shapes the rules draw: a float in [0, 1] (both ends
/// included) and an integer in [min, max).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float Value() = 0;
    /// An integer from min to max - 1; min when max <= min.
    virtual int Range(int min, int maxExclusive) = 0;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed);
    float Value() override;
    int Range(int min, int maxExclusive) override;
    void Seed(std::uint32_t seed);

private:
    std::mt19937 engine_;
};

/// A stream that replays the draws a test scripted, in order. Asking for the wrong kind of draw,
/// or for one more than scripted, throws: the order and number of draws are behaviour.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom& PushValue(float value);
    ScriptedRandom& PushRange(int value);
    /// A run of value draws.
    ScriptedRandom& PushValues(std::initializer_list<float> values);

    float Value() override;
    int Range(int min, int maxExclusive) override;

    int DrawCount() const { return drawCount_; }
    std::size_t Remaining() const { return script_.size(); }

private:
    std::deque<std::variant<float, int>> script_;
    int drawCount_ = 0;
};

/// The game's one shared random stream.
class RandomStream {
public:
    static RandomSource& Current();
    static float Value() { return Current().Value(); }
    static int Range(int min, int maxExclusive) { return Current().Range(min, maxExclusive); }
    /// Reseeds the default stream (and makes it current again).
    static void Seed(std::uint32_t seed);
    /// Makes `source` the current stream; nullptr restores the default one.
    static void Use(RandomSource* source);
};

/// Puts a stream in place for a scope; for tests and simulations.
class ScopedRandomStream {
public:
    explicit ScopedRandomStream(RandomSource& source);
    ~ScopedRandomStream();
    ScopedRandomStream(const ScopedRandomStream&) = delete;
    ScopedRandomStream& operator=(const ScopedRandomStream&) = delete;

private:
    RandomSource* previous_;
};

}  // namespace korv::data
