/*
 * Draws a rarity from a table whose weight moves from the first two rarities to the other four as
 * the level rises. The public share methods combine a base with an increment per level, and both
 * the draw and the log build on them. A draw settles equal or inverted bounds without using a
 * random value; otherwise it walks the shares once. The special-feature variant runs the same draw
 * and lowers the top result by one rarity.
 */
#include "rules/RarityGeneratorService.h"

#include <array>
#include <stdexcept>
#include <string>

#include "data/Log.h"
#include "data/PCLevel.h"
#include "data/RandomStream.h"
#include "rules/ProbabilityWalk.h"

namespace korv::rules {

using data::Rarity;

namespace {

struct Share {
    float base;
    float increment;
};

// COMMON to MYTHIC; each column sums to 1 at every level from 1 to 9.
constexpr std::array<Share, 6> RARITY_SHARES{{
    {0.64f, -0.08f},
    {0.32f, -0.04f},
    {0.04f, 0.073f},
    {0.0f, 0.035f},
    {0.0f, 0.01f},
    {0.0f, 0.002f},
}};

constexpr int FIRST = static_cast<int>(Rarity::COMMON);
constexpr int LAST = static_cast<int>(Rarity::MYTHIC);

// The table is indexed by distance from FIRST, so a rarity outside FIRST to LAST is refused here
// before it can index past either end.
const Share& ShareOf(Rarity rarity, const char* what) {
    const int value = static_cast<int>(rarity);
    if (value < FIRST || value > LAST)
        throw std::invalid_argument("Rarity " + data::EnumToString(rarity) + what);
    return RARITY_SHARES[static_cast<std::size_t>(value - FIRST)];
}

// Does no range check, unlike ShareOf, so a bound passed to it must lie between COMMON and MYTHIC.
std::size_t IndexOf(Rarity rarity) {
    return static_cast<std::size_t>(static_cast<int>(rarity) - FIRST);
}

}  // namespace

float RarityGeneratorService::getBaseProbabilityRange(Rarity rarity) {
    return ShareOf(rarity, " has no base probability range").base;
}

// At level 9 the first two increments come to -0.64 and -0.32, which brings those shares to zero.
// A higher level would make them negative.
float RarityGeneratorService::getProgressionModifier(Rarity rarity, int level) {
    return ShareOf(rarity, " has no progression modifier").increment * static_cast<float>(level - 1);
}

float RarityGeneratorService::getProbabilityRange(Rarity rarity, int level) {
    return getBaseProbabilityRange(rarity) + getProgressionModifier(rarity, level);
}

Rarity RarityGeneratorService::generateItemRarity(int level, std::optional<Rarity> minimumRarity,
                                                  std::optional<Rarity> maximumRarity) {
    if (minimumRarity && maximumRarity) {
        if (*minimumRarity == *maximumRarity)
            return *maximumRarity;
        if (*minimumRarity > *maximumRarity) {
            data::Log::Error("GenerateItemRarity, cannot generate rarity: minimumRarity (" +
                             data::EnumToString(*minimumRarity) + ") is higher than maximum rarity (" +
                             data::EnumToString(*maximumRarity) + ")");
            return *maximumRarity;
        }
    }
    // At level 5 the sums run 0.32, 0.48, 0.812, 0.952, 0.992 and 1. With the third rarity as
    // minimum, a draw of 0.1 still takes the third: the first two add their 0.48 but are not
    // tested.
    std::array<float, RARITY_SHARES.size()> shares{};
    for (int value = FIRST; value <= LAST; ++value)
        shares[static_cast<std::size_t>(value - FIRST)] =
            getProbabilityRange(static_cast<Rarity>(value), level);
    const float r = data::RandomStream::Value();
    const auto taken = ProbabilityWalk::Walk(shares, r, minimumRarity ? IndexOf(*minimumRarity) : 0,
                                             maximumRarity ? IndexOf(*maximumRarity) : shares.size());
    if (!taken)
        throw std::logic_error("The random value " + ProbabilityWalk::FloatText(r) +
                               " has no rarity equivalent");
    return static_cast<Rarity>(static_cast<int>(*taken) + FIRST);
}

Rarity RarityGeneratorService::generateSpecialFeatureRarity(int level, std::optional<Rarity> minimumRarity,
                                                            std::optional<Rarity> maximumRarity) {
    // The cap comes after the draw, so LEGENDARY also receives the share of MYTHIC: 0.08 + 0.016 =
    // 0.096 at level 9. Even a minimum of MYTHIC yields LEGENDARY.
    const Rarity rarity = generateItemRarity(level, minimumRarity, maximumRarity);
    return rarity == Rarity::MYTHIC ? Rarity::LEGENDARY : rarity;
}

void RarityGeneratorService::LogRarityRanges(int level) {
    static constexpr std::array<const char*, 6> LABELS{
        ":\ncommonProbability = ", "\nuncommonProbability = ",  "\nrareProbability = ",
        "\nepicProbability = ",    "\nlegendaryProbability = ", "\nmythicProbability = "};
    std::string message = "Probability for level " + data::EnumToString(static_cast<data::PCLevel>(level));
    // Runs on across the loop, so the figures logged are sums and the last one is about 1.
    float sum = 0.0f;
    for (int value = FIRST; value <= LAST; ++value) {
        sum += getProbabilityRange(static_cast<Rarity>(value), level);
        message += LABELS[static_cast<std::size_t>(value - FIRST)] + ProbabilityWalk::FloatText(sum);
    }
    data::Log::Info(message);
}

}  // namespace korv::rules
