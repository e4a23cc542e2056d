/*
 * Sorts prices into seven bands and keeps one counter for each. Add asks BandOf for the index and
 * raises that counter; AddBlock later writes the counters in the same index order, so the position
 * in a label array is what ties a name to a band. The thresholds are shared with MassiveItemTest.
 */
#include "sim/PriceBandTally.h"

#include "sim/MassiveItemTest.h"

namespace korv::sim {

const PriceBandTally::Labels PriceBandTally::ITEM_LABELS = {"junkItemCount ",
                                                            "veryCheapItemCount ",
                                                            "cheapItemCount ",
                                                            "priceyItemCount ",
                                                            "expensiveItemCount ",
                                                            "veryExpensiveItemCount ",
                                                            "extremelyExpensiveItemCount "};
const PriceBandTally::Labels PriceBandTally::PRIZE_LABELS = {"junkPrizeCount ",
                                                             "veryCheapPrizeCount ",
                                                             "cheapPrizeCount ",
                                                             "priceyPrizeCount ",
                                                             "expensivePrizeCount ",
                                                             "veryExpensivePrizeCount ",
                                                             "extremelyExpensivePrizeCount "};

// Each threshold exceeded raises the band by one, which works only while the thresholds ascend. A
// price equal to a threshold stays in the lower band: 5000 exceeds 1000 but not 5000 and gives 1,
// while 5001 gives 2. Zero and negative prices give 0.
int PriceBandTally::BandOf(std::int64_t price) {
    const std::int64_t thresholds[] = {
        MassiveItemTest::JUNK_ITEM_THRESHOLD,      MassiveItemTest::VERY_CHEAP_ITEM_THRESHOLD,
        MassiveItemTest::CHEAP_ITEM_THRESHOLD,     MassiveItemTest::PRICEY_ITEM_THRESHOLD,
        MassiveItemTest::EXPENSIVE_ITEM_THRESHOLD, MassiveItemTest::VERY_EXPENSIVE_ITEM_THRESHOLD};
    int band = 0;
    for (auto threshold : thresholds) {
        if (price <= threshold)
            return band;
        ++band;
    }
    // Reached only above 10000000: all six thresholds were exceeded, so band is 6, the last valid
    // index.
    return band;
}

void PriceBandTally::Add(std::int64_t price) {
    ++counts_[BandOf(price)];
}

void PriceBandTally::AddBlock(LevelReport& report, const Labels& labels, std::int64_t denominator) const {
    for (int band = 0; band < BAND_COUNT; ++band)
        report.Count(labels[band], counts_[band], denominator, band == BAND_COUNT - 1 ? " )\n\n" : " )\n");
}

}  // namespace korv::sim
