#include <gtest/gtest.h>

#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "screens/journal/TaccuinoWindowCanvas.h"

namespace korv::screens::journal {
namespace {

using day::test::DayCycleDriver;

class NotebookTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.StartNewGame();
        driver.Backend().StepFor(0.5);
    }
    engine::GameObject* Find(const std::string& path) {
        const auto slash = path.find('/');
        engine::GameObject* root = nullptr;
        for (const auto& r : driver.GetEngine().Scene().Roots())
            if (r->Name() == path.substr(0, slash))
                root = r.get();
        return !root || slash == std::string::npos ? root : root->Find(path.substr(slash + 1));
    }
    TaccuinoWindowCanvas& Notebook() {
        return *Find("TaccuinoWindowCanvas")->GetComponent<TaccuinoWindowCanvas>();
    }

    DayCycleDriver driver;
};

TEST_F(NotebookTest, TheStartOfDayOpensTheInventoryTab) {
    ASSERT_TRUE(driver.Backend().Click("Canvas/StartDayCanvass/GameInfo/InventoryButton"));
    driver.Backend().StepFor(1.0);
    EXPECT_TRUE(Find("TaccuinoWindowCanvas")->ActiveSelf());
    EXPECT_EQ(Notebook().Mode(), data::NotebookTab::INVENTORY);
}

}  // namespace
}  // namespace korv::screens::journal
