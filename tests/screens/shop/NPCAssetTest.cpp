/*
 * Plays days of the game through a driver and checks the customer figures that appear: how they
 * queue, how they look and what a reload brings back. The fixture starts a new game before each
 * test. Figures then come either from opening the shop, which fills the visible queue, or from
 * building one out of the template around a hand-made customer. The tests advance simulated time
 * in steps and read position, sprite and colour between steps. The skip-queue option is set before
 * the shop opens, since it decides whether figures walk in or stand in place.
 */
#include "screens/shop/NPCAsset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "day/DayCycleDriver.h"
#include "engine/Image.h"
#include "screens/shop/NPCRenderer.h"
#include "storage/OptionsService.h"

namespace korv::screens::shop {
namespace {

using day::test::DayCycleDriver;

// Builds the child path from the customer's sex, for example "Appearance/Female/Eyes", so the same
// layer name reaches a different object for each sex. Gives null when that path is not found or
// has no Image.
engine::Image* LayerOf(NPCAsset& figure, const std::string& layer) {
    const char* sex = figure.Info()->Npc().Generality().Sex() == data::Sex::F ? "Female" : "Male";
    engine::GameObject* object = figure.Owner().Find(std::string("Appearance/") + sex + "/" + layer);
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

class FigureTest : public ::testing::Test {
protected:
    void SetUp() override { driver.StartNewGame(); }

    // Null when nobody is in view, and also when the front figure is not an NPCAsset, so callers
    // assert on it before use.
    NPCAsset* FirstFigure() {
        const auto& visible = day::NPCQueue::Instance()->VisibleCustomerQueue();
        return visible.empty() ? nullptr : dynamic_cast<NPCAsset*>(visible.front().Get());
    }
    /// A figure made from the template for this customer, walked in.
    NPCAsset& MakeFigure(data::NPC npc) {
        // The fixture keeps its own reference to each visit, so the visit lives until the test
        // ends whatever the figure does with it.
        auto visit = std::make_shared<data::NPCAssetInfo>();
        visit->SetNpc(std::move(npc));
        visits.push_back(visit);
        engine::GameObject* made = driver.GetEngine().Instantiate("NPCAsset");
        auto& figure = *made->GetComponent<NPCAsset>();
        figure.Inizialize(visit);
        figure.EnterShop();
        return figure;
    }

    DayCycleDriver driver;
    std::vector<std::shared_ptr<data::NPCAssetInfo>> visits;
};

TEST_F(FigureTest, TheFirstCustomerWalksInPlaceByPlaceTakingTime) {
    storage::OptionsService::SetSkipQueue(false);
    driver.OpenShop();
    NPCAsset* figure = FirstFigure();
    ASSERT_NE(figure, nullptr);
    // Seeded with the starting place, after which only changes are added, so the expected list has
    // to begin with the 4 the figure enters at.
    std::vector<int> places{figure->ActualPosition()};
    double arrival = -1;
    engine::Vec2 before = figure->Owner().GetTransform().position;
    int moved = 0;
    // Ten simulated seconds is the limit; a figure that never arrives leaves arrival at -1 and
    // fails below. Here t is the time before the step, so a counter reached between 3.2 and 3.4 is
    // recorded as 3.2.
    for (double t = 0; t < 10 && arrival < 0; t += 0.2) {
        driver.Backend().StepFor(0.2);
        const engine::Vec2 now = figure->Owner().GetTransform().position;
        // Counts samples in which the figure moved, not distance. Jumping straight between the
        // five places would give only about four such samples, well short of the more than ten
        // required.
        moved += (now.x != before.x || now.y != before.y) ? 1 : 0;
        before = now;
        if (figure->ActualPosition() != places.back())
            places.push_back(figure->ActualPosition());
        if (figure->ActualPosition() == day::CustomerFigure::COUNTER)
            arrival = t;
    }
    EXPECT_EQ(places, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_GT(arrival, 3.0) << "each walk takes its animation's time";
    EXPECT_GT(moved, 10) << "the figure is seen walking";
    driver.Backend().StepFor(1.0);
    EXPECT_EQ(figure->SortingOrder(), NPCAsset::FRONT_SORTING_ORDER);
    EXPECT_NE(driver.player.counter.presented, nullptr) << "reaching the counter starts the visit";
}

TEST_F(FigureTest, WithTheQueueSkippedTheFirstFourStandAtOnceInTheirPlaces) {
    storage::OptionsService::SetSkipQueue(true);
    driver.Game().Shop().BaseShop()->SetMaximumQueueSize(12);
    // The test does not fix how many customers a day brings, so whole days are played until one
    // has at least four. Each short day is served and closed before the shop opens again.
    while (true) {
        driver.OpenShop();
        if (day::NPCQueue::Instance()->TotalCustomerQueue().size() >= 4)
            break;
        driver.ServeCustomers();
        driver.ContinueEndDay();
    }
    const auto& visible = day::NPCQueue::Instance()->VisibleCustomerQueue();
    ASSERT_EQ(visible.size(), 4u);
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(visible[static_cast<std::size_t>(place)]->ActualPosition(), place);
    driver.Backend().Step(2);
    const engine::Vec2 atCounter = visible[0]->Owner().GetTransform().position;
    const engine::Vec2 behind = visible[1]->Owner().GetTransform().position;
    EXPECT_NE(atCounter.x, behind.x) << "each stands at its own place at once";
    EXPECT_NE(driver.player.counter.presented, nullptr) << "the one at the counter starts at once";
}

TEST_F(FigureTest, ScaleAndSkinAreDrawnOnceAndComeBackWithTheSavedVisit) {
    storage::OptionsService::SetSkipQueue(true);
    driver.Game().Shop().BaseShop()->SetMaximumQueueSize(8);
    driver.OpenShop();
    driver.StepUntil([this] { return driver.player.counter.presented != nullptr; },
                     "a customer at the counter");
    ASSERT_GE(day::NPCQueue::Instance()->VisibleCustomerQueue().size(), 2u);
    // The negotiation's save keeps the figures in view behind the one at the counter.
    day::NPCQueue::Instance()->LetsDealEffectOnQueue();
    auto* figure = dynamic_cast<NPCAsset*>(day::NPCQueue::Instance()->VisibleCustomerQueue()[1].Get());
    ASSERT_NE(figure, nullptr);
    // A copy, not a reference: the values must stay as they are now to be compared after the
    // second render and after the reload.
    const auto visit = *figure->Info();
    EXPECT_GE(visit.ScaleX(), 1 + NPCAsset::MIN_X_SCALE_MODIFIER);
    EXPECT_LE(visit.ScaleX(), 1 + NPCAsset::MAX_X_SCALE_MODIFIER);
    EXPECT_GE(visit.ScaleY(), 1 + NPCAsset::MIN_Y_SCALE_MODIFIER);
    EXPECT_LE(visit.ScaleY(), 1 + NPCAsset::MAX_Y_SCALE_MODIFIER);
    const std::vector<data::Color> skins{
        data::Color::FromRgb(255, 255, 255), data::Color::FromRgb(253, 247, 158),
        data::Color::FromRgb(227, 188, 118), data::Color::FromRgb(191, 169, 129),
        data::Color::FromRgb(158, 140, 110)};
    EXPECT_NE(std::find(skins.begin(), skins.end(), visit.SkinColor()), skins.end());
    // Green alone is enough to tell the skins apart, since the five values differ there: 255, 247,
    // 188, 169 and 140.
    const engine::Color body = LayerOf(*figure, "Body")->GetColor();
    EXPECT_FLOAT_EQ(body.g, visit.SkinColor().g);
    // Rendering again must reuse the scale and skin already on the visit; a fresh draw here would
    // change a customer's looks in mid-visit.
    figure->Render();
    EXPECT_EQ(figure->Info()->ScaleX(), visit.ScaleX());
    EXPECT_EQ(figure->Info()->SkinColor(), visit.SkinColor());

    driver.ReloadFromSave();
    driver.Backend().StepFor(0.5);
    // The figure that stood second before the reload is now expected at the front, which the
    // matching Id confirms.
    NPCAsset* again = FirstFigure();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Info()->Id(), visit.Id());
    EXPECT_EQ(again->Info()->ScaleX(), visit.ScaleX());
    EXPECT_EQ(again->Info()->ScaleY(), visit.ScaleY());
    EXPECT_EQ(again->Info()->SkinColor(), visit.SkinColor());
    EXPECT_EQ(again->Info()->Npc().SpritePositions(), visit.Npc().SpritePositions());
}

TEST_F(FigureTest, AnImpatientCustomersEyesChangeEveryHalfSecondToTwo) {
    NPCRenderer* renderer = NPCRenderer::Instance();
    ASSERT_NE(renderer, nullptr);
    data::NPC impatient;
    impatient.SetImpatient(true);
    // Sprites are chosen before the figure is made because MakeFigure takes the customer by value;
    // choosing them later would change only the local one.
    renderer->setSpritePositions(impatient);
    data::NPC calm;
    renderer->setSpritePositions(calm);
    NPCAsset& restless = MakeFigure(impatient);
    NPCAsset& still = MakeFigure(calm);
    engine::SpritePtr eyes = LayerOf(restless, "Eyes")->GetSprite();
    const engine::SpritePtr calmEyes = LayerOf(still, "Eyes")->GetSprite();
    ASSERT_NE(eyes, nullptr);
    std::vector<double> changes;
    // Thirty seconds with a change every 0.5 to 2 seconds allows 60 down to 15 changes. The floor
    // checked below is lower, at 8, because the loop cannot see a change that lands on the same
    // picture again.
    for (double t = 0; t < 30; t += 1.0 / 60) {
        driver.Backend().Step();
        if (LayerOf(restless, "Eyes")->GetSprite() != eyes) {
            changes.push_back(t);
            eyes = LayerOf(restless, "Eyes")->GetSprite();
        }
        EXPECT_EQ(LayerOf(still, "Eyes")->GetSprite(), calmEyes);
    }
    ASSERT_GE(changes.size(), 8u);
    EXPECT_LE(changes.size(), 60u);
    // Changes are seen only at whole steps of 1/60, about 0.017, so a gap can read slightly short;
    // the 0.02 allowance covers one step.
    for (std::size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], NPCAsset::MIN_IMP_EYES_DELAY - 0.02);
}

TEST_F(FigureTest, AStoryCharacterShowsOnlyItsOwnPicture) {
    data::NPC policeman;
    policeman.SetType(data::NPCType::RECURRENT);
    policeman.SetEncounterNPC(data::EncounterNPC::POLICEMAN);
    NPCAsset& figure = MakeFigure(policeman);
    ASSERT_NE(LayerOf(figure, "Body")->GetSprite(), nullptr);
    EXPECT_EQ(LayerOf(figure, "Body")->GetSprite()->name, "POLICEMAN");
    for (const char* layer : {"Hair", "Eyes", "Dress", "Hands"})
        EXPECT_FALSE(LayerOf(figure, layer)->Owner().ActiveSelf()) << layer;
    EXPECT_EQ(figure.Info()->ScaleX(), -1) << "no scale is drawn for a story character";
    EXPECT_EQ(figure.Info()->SkinColor(), (data::Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace korv::screens::shop
