/*
 * Tests, level by level, whether staking money on prize items pays off. Each iteration draws one
 * ordinary and one rare item and plays them against their own stakes; the ordinary items are also
 * gathered into groups of GROUP_SIZE that are played against a third stake. Draws collects fakes
 * and prices, Gamble collects wins and losses, and both feed one report per level, written once
 * the loop is done.
 */
#include "sim/MassiveItemPrizeTest.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/Enum.h"
#include "data/Utils.h"
#include "rules/ItemGeneratorService.h"
#include "sim/LevelReport.h"
#include "sim/TestUtils.h"

namespace korv::sim {

namespace {

/// Wins and the money won and lost of one kind of gamble.
struct Gamble {
    int wins = 0;
    std::int64_t won = 0;
    std::int64_t lost = 0;

    void Play(std::int64_t price, std::int64_t stake) {
        // A price equal to the stake is a win of 0. Against a stake of 3000, a price of 2400 loses
        // 600 and one of 3500 wins 500.
        if (price < stake) {
            lost += stake - price;
        } else {
            ++wins;
            won += price - stake;
        }
    }

    /// The wins as a share of `shareOf`; the money lost averaged over the `played` gambles not won.
    void AddLines(LevelReport& report, const std::string& name, int shareOf, int played,
                  const std::string& winLabel, const std::string& blockEnd) const {
        // Winnings are averaged over the wins alone and losses over the rest: 400 wins in 1000
        // gambles divide the money lost by 600.
        report.Count(winLabel + name + " ", wins, shareOf)
            .Value("averageMoneyWonInGambles" + name + " ", TestUtils::GetAverageString(won, wins, true),
                   " \n", " \n")
            .Value("averageMoneyLostInGambles" + name + " ",
                   TestUtils::GetAverageString(lost, played - wins, true), " \n" + blockEnd, " \n");
    }
};

/// The fakes, real items and price sum of one kind of drawn item.
struct Draws {
    int fakes = 0;
    // Counts down from the number of planned draws, so it must be given that number at the start:
    // from 1000, 120 fakes leave 880. It is right only once all draws are made.
    int real = 0;
    std::int64_t sum = 0;

    void Add(const data::Item& item) {
        if (!item.Authentic()) {
            ++fakes;
            --real;
        }
        sum += item.FinalPrice();
    }
};

// Passes a generated item through and throws if it has no base item, so an empty result can't be
// played as a lost gamble.
data::Item Drawn(data::Item item) {
    if (!item.BaseItem())
        throw std::runtime_error("MassiveItemPrizeTest: the generator returned no prize item");
    return item;
}

}  // namespace

void MassiveItemPrizeTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveItemPrizeTest::numberOfIterations);
    DescribeGo<MassiveItemPrizeTest>(type);
    type.Property("AVERAGE_PRICE_PER_ITEM", &MassiveItemPrizeTest::AVERAGE_PRICE_PER_ITEM);
}

int MassiveItemPrizeTest::RareStake(data::PCLevel level) const {
    // Level numbers start at 1 and the table at 0, hence the minus one. The group's price is then
    // scaled by the boost and rounded up to whole money.
    const int threeItems = AVERAGE_PRICE_PER_ITEM.at(static_cast<int>(level) - 1) * GROUP_SIZE;
    return static_cast<int>(std::ceil(static_cast<float>(threeItems) * AVERAGE_INVENTORY_BOOST));
}

void MassiveItemPrizeTest::Simulate() {
    for (const auto& level : data::EnumEntries<data::PCLevel>())
        SimulateLevel(level.value);
}

void MassiveItemPrizeTest::SimulateLevel(data::PCLevel level) {
    const int L = static_cast<int>(level);
    const int levelCash = data::Utils::GetCashByLevel(1000, L);
    const int groupStake = data::Utils::GetCashByLevel(3000, L);
    const int rareStake = RareStake(level);
    // The braces fill the fields in order, fakes and then real, so the order of the fields in
    // Draws matters here.
    Draws items{0, numberOfIterations}, rareItems{0, numberOfIterations};
    Gamble one, rare, group;
    int draws = 0, groups = 0, inGroup = 0;
    std::int64_t groupSum = 0, groupsTotal = 0;
    for (int i = 0; i < numberOfIterations; ++i) {
        const auto x = Drawn(rules::ItemGeneratorService::generateNewItemOfMaxRarity(L, data::Rarity::RARE));
        const auto y = Drawn(rules::ItemGeneratorService::generateNewItemOfMinAndMaxRarity(
            L, data::Rarity::RARE, data::Rarity::EPIC));
        // The same ordinary item counts twice, here on its own and below as part of its group, so
        // the two results are not independent.
        one.Play(x.FinalPrice(), levelCash);
        rare.Play(y.FinalPrice(), rareStake);
        ++inGroup;
        groupSum += x.FinalPrice();
        items.Add(x);
        rareItems.Add(y);
        ++draws;
        // Only full groups are played. With a GROUP_SIZE of 3, 1000 draws make 333 groups, and the
        // last item enters no group figure.
        if (inGroup == GROUP_SIZE) {
            ++groups;
            groupsTotal += groupSum;
            group.Play(groupSum, groupStake);
            inGroup = 0;
            groupSum = 0;
        }
    }

    LevelReport report("Generated " + std::to_string(draws) + " prizes for progressionLevel " +
                       LevelReport::LevelText(level) + "!\n\n");
    report.Count("counterfeitItemCount ", items.fakes, numberOfIterations)
        .Value("numberOfRealItem ", std::to_string(items.real))
        .Value("averageItemPrice ", TestUtils::GetAverageString(items.sum, draws, true));
    one.AddLines(report, "LevelCashToOne", numberOfIterations, draws, "winningGambles", "\n");
    report.Count("counterfeitRareItemCount ", rareItems.fakes, numberOfIterations)
        .Value("numberOfRealRareItem ", std::to_string(rareItems.real))
        .Value("averageRareItemPrice ", TestUtils::GetAverageString(rareItems.sum, draws, true));
    rare.AddLines(report, "ThreeToOneRare", numberOfIterations, draws, "winningGambles", "\n");
    report.Value("generatedThreeItemsGroup ", std::to_string(groups))
        .Value("averageThreeItemsGroupPrice ", TestUtils::GetAverageString(groupsTotal, groups, true));
    // Groups are measured against the number of groups, not the number of draws.
    group.AddLines(report, "LevelCashHighToThree", groups, groups, "winningGamble", "");
    report.Write(true);
}

}  // namespace korv::sim
