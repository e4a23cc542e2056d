/*
 * Picks a quality by adding up level-dependent shares until the running sum passes a test against
 * one random value. Each share is a table base for level 1 plus a fixed increment per further
 * level. GenerateItemQuality settles equal or inverted bounds first, then fills an array with the
 * shares and hands it to ProbabilityWalk. The log method adds up the same shares, so it prints the
 * thresholds that an unbounded draw is tested against.
 */
#include "rules/QualityGeneratorService.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/Log.h"
#include "data/PCLevel.h"
#include "data/RandomStream.h"
#include "rules/ProbabilityWalk.h"

namespace korv::rules {

using data::Quality;

namespace {

struct Share {
    float base;
    float increment;
};

// TERRIBLE to VERY_GOOD; each column sums to 1 at every level from 1 to 9.
constexpr std::array<Share, 4> QUALITY_SHARES{{
    {0.3f, -0.035f},
    {0.45f, -0.045f},
    {0.2f, 0.045f},
    {0.05f, 0.035f},
}};

constexpr int FIRST = static_cast<int>(Quality::TERRIBLE);
constexpr int LAST = static_cast<int>(Quality::VERY_GOOD);

// Checks the range before indexing, because a value outside it would read past the table. The text
// in what ends the error message and tells which lookup failed.
const Share& ShareOf(Quality quality, const char* what) {
    const int value = static_cast<int>(quality);
    if (value < FIRST || value > LAST)
        throw std::invalid_argument("Quality " + data::EnumToString(quality) + what);
    return QUALITY_SHARES[static_cast<std::size_t>(value - FIRST)];
}

std::size_t IndexOf(Quality quality) {
    return static_cast<std::size_t>(static_cast<int>(quality) - FIRST);
}

}  // namespace

float QualityGeneratorService::getBaseProbabilityRange(Quality quality) {
    return ShareOf(quality, " has no base probability range").base;
}

// Multiplies by level - 1, so level 1 adds nothing. The table does not stretch past level 9: at
// level 10 the first share would be 0.3 - 0.315 = -0.015.
float QualityGeneratorService::getProgressionModifier(Quality quality, int level) {
    return ShareOf(quality, " has no progression modifier").increment * static_cast<float>(level - 1);
}

float QualityGeneratorService::getProbabilityRange(Quality quality, int level) {
    return getBaseProbabilityRange(quality) + getProgressionModifier(quality, level);
}

Quality QualityGeneratorService::GenerateItemQuality(int level, std::optional<Quality> minimumQuality,
                                                     std::optional<Quality> maximumQuality) {
    if (minimumQuality && maximumQuality) {
        if (*minimumQuality == *maximumQuality)
            return *maximumQuality;
        if (*minimumQuality > *maximumQuality) {
            data::Log::Error("GenerateItemQuality, cannot generate quality: minimumQuality (" +
                             data::EnumToString(*minimumQuality) + ") is higher than maximumQuality (" +
                             data::EnumToString(*maximumQuality) + ")");
            return *maximumQuality;
        }
    }
    // At level 5 the shares are 0.16, 0.27, 0.38 and 0.19, so the sums run 0.16, 0.43, 0.81 and 1.
    // A draw of 0.5 takes the third quality; with the second as maximum it takes the second.
    std::array<float, QUALITY_SHARES.size()> shares{};
    for (int value = FIRST; value <= LAST; ++value)
        shares[static_cast<std::size_t>(value - FIRST)] =
            getProbabilityRange(static_cast<Quality>(value), level);
    const float r = data::RandomStream::Value();
    const auto taken = ProbabilityWalk::Walk(shares, r, minimumQuality ? IndexOf(*minimumQuality) : 0,
                                             maximumQuality ? IndexOf(*maximumQuality) : shares.size());
    // Without a maximum, float rounding can leave the last sum just below the draw, and then no
    // member is taken.
    if (!taken)
        throw std::logic_error("The random value " + ProbabilityWalk::FloatText(r) +
                               " has no quality equivalent");
    return static_cast<Quality>(static_cast<int>(*taken) + FIRST);
}

void QualityGeneratorService::logQualityRanges(bool startingItem, int level) {
    static constexpr std::array<const char*, 4> LABELS{":\nterribleProbability = ", "\nbadProbability = ",
                                                       "\ngoodProbability = ", "\nveryGoodProbability = "};
    // Starting items are drawn at the novice's level.
    const int walkedLevel = startingItem ? 1 : level;
    // The level number is cast straight to PCLevel for its name, so both must use the same
    // numbering.
    std::string message =
        "Probability for level " + data::EnumToString(static_cast<data::PCLevel>(walkedLevel));
    float sum = 0.0f;
    for (int value = FIRST; value <= LAST; ++value) {
        sum += getProbabilityRange(static_cast<Quality>(value), walkedLevel);
        message += LABELS[static_cast<std::size_t>(value - FIRST)] + ProbabilityWalk::FloatText(sum);
    }
    data::Log::Info(message);
}

}  // namespace korv::rules
