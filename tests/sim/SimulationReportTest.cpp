#include <gtest/gtest.h>

#include "ChamberFixture.h"
#include "storage/ContentFixture.h"

namespace korv::sim::test {
namespace {

/// The reports of one small run of each tool family against the fixture content, line for line.
class SimulationReportTest : public ::testing::Test {
protected:
    void ExpectGolden(const std::string& name) {
        // The fixture content is small: the generators' own complaints about it are not the point here.
        const auto text = ChamberFixture::InfoText(chamber.Run(7));
        EXPECT_EQ(text, ChamberFixture::Golden(name, text));
    }

    korv::test::ContentFolders content;
    ChamberFixture chamber;
};

TEST_F(SimulationReportTest, ItemsByLevel) {
    chamber.Go("MassiveItemTest", 12);
    chamber.Go("MassiveItemPrizeTest", 6);
    ExpectGolden("items");
}

TEST_F(SimulationReportTest, Auctions) {
    chamber.Go("MassiveAuctionTest", 5);
    chamber.Go("MassiveAuctionStorageTest", 3);
    ExpectGolden("auctions");
}

TEST_F(SimulationReportTest, EventsAndCustomers) {
    chamber.Go("MassiveDirectEventTest", 10);
    chamber.Go("MassiveEncounterTest", 10);
    chamber.chamber.SetField("MassiveEncounterTest", "daysToTest", 40);
    // Encounter 1 of the fixtures asks for a reputation by number, which ends the draws with an error.
    chamber.chamber.SetField("MassiveEncounterTest", "completedEncounterIdList", {1});
    chamber.Go("MassiveFreeGiftTest", 4);
    chamber.Go("MassiveNPCQueueTest", 8);
    chamber.Go("MassiveNPCSkillTest", 6);
    ExpectGolden("events");
}

TEST_F(SimulationReportTest, ToolsThatDoNotGoWriteNothing) {
    const auto lines = chamber.Run();
    EXPECT_EQ(ChamberFixture::InfoText(lines), "");
}

TEST_F(SimulationReportTest, NoIterationsGiveEmptyCountsAndNaNShares) {
    chamber.Go("MassiveItemTest", 0);
    chamber.Go("MassiveAuctionTest", 0);
    const auto text = ChamberFixture::InfoText(chamber.Run());
    EXPECT_NE(
        text.find("Generated 0 items for progressionLevel NOVICE (1)!\n\ncounterfeitItemCount 0 - ( NaN%)\n"),
        std::string::npos);
    EXPECT_NE(text.find("numberOfRealItem 0\n"), std::string::npos);
    EXPECT_NE(text.find("averagePricePaid 0\n"), std::string::npos);
    EXPECT_NE(text.find("minimumPricePaid 2147483647\nmaximumPricePaid 0\n"), std::string::npos);
    EXPECT_EQ(text.find("lowestNumberOfBids"), std::string::npos);
}

}  // namespace
}  // namespace korv::sim::test
