/*
 * Keeps a count and a price sum for each of six rarities, indexed by the rarity's value less one,
 * and turns them into report lines. The label arrays use that same index, so their order must
 * match the rarity values.
 */
#include "sim/RarityTally.h"

#include <stdexcept>
#include <string>

#include "sim/TestUtils.h"

namespace korv::sim {

namespace {

constexpr const char* LABELS[] = {"commonItemCount ", "uncommonItemCount ",  "rareItemCount ",
                                  "epicItemCount ",   "legendaryItemCount ", "mythicItemCount "};
// Each text first closes the bracket that AddBlock opens before the share.
constexpr const char* AVERAGES[] = {" ) - averageCommonPrice ",    " ) - averageUncommonPrice ",
                                    " ) - averageRarePrice ",      " ) - averageEpicPrice ",
                                    " ) - averageLegendaryPrice ", " ) - averageMythicPrice "};

int IndexOf(data::Rarity rarity) {
    const int value = static_cast<int>(rarity);
    if (value < 1 || value > 6)
        throw std::runtime_error("Don't know what to do with rarity " + std::to_string(value));
    return value - 1;
}

}  // namespace

// IndexOf throws before either array is touched, so a rarity out of range leaves the tally
// unchanged. A rarity of value 3 lands at index 2.
void RarityTally::Add(data::Rarity rarity, std::int64_t price) {
    const int index = IndexOf(rarity);
    ++counts_[index];
    sums_[index] += price;
}

int RarityTally::CountOf(data::Rarity rarity) const {
    return counts_[IndexOf(rarity)];
}

void RarityTally::AddBlock(LevelReport& report, std::int64_t denominator) const {
    for (int i = 0; i < 6; ++i) {
        const auto share = TestUtils::GetPercentage(static_cast<std::int64_t>(counts_[i]), denominator);
        const auto average = TestUtils::GetAverageString(sums_[i], counts_[i], true);
        report.Line(LABELS[i] + std::to_string(counts_[i]) + " - ( " + share + AVERAGES[i] + average +
                    (i == 5 ? "\n\n" : "\n"));
        // The same three figures go out again without labels, one to a line.
        report.ColumnText(std::to_string(counts_[i]) + "\n" + share + "\n" + average + "\n");
    }
}

}  // namespace korv::sim
