/*
 * Measures the localized labels of six scenes and of the window templates in each available
 * language, and reports those that have no text or outgrow their rectangle. For each language the
 * test loads a scene or instantiates a window, LaidOut switches on what is hidden and steps
 * frames, and Overflowing lays out the texts and returns one message per bad label. The messages
 * become non-fatal failures, so one run lists the misfits of many screens and not just the first.
 */
#include <filesystem>

#include "engine/RichText.h"
#include "engine/sdl/SdlBackend.h"
#include "screens/FrontEndFixture.h"
#include "storage/AssetBundleManager.h"
#include "text/LocalizationService.h"
#include "text/UILocalization.h"

namespace korv::screens::test {
namespace {

using text::LocalizationService;

/// Every fixed label of the front end's scenes and of the window templates, in every language:
/// its key has a text, and the text measured with the game's font fits its rectangle.
class LabelFitTest : public FrontEndTest {
protected:
    // The language lives in a shared service and outlasts the test, so it is put back for
    // whichever test runs next.
    void TearDown() override { LocalizationService::Instance()->SetLocalization("English"); }

    // Works from the parent down to its children. The flag is set but never cleared here, so one
    // flag can collect the result over several roots.
    static void ActivateAll(engine::GameObject& object, bool& changed) {
        if (!object.ActiveSelf()) {
            object.SetActive(true);
            changed = true;
        }
        for (const auto& child : object.Children())
            ActivateAll(*child, changed);
    }

    /// The labels that do not fit, as "path: text".
    std::vector<std::string> Overflowing(const std::vector<engine::GameObject*>& roots) {
        std::vector<std::string> bad;
        const engine::FontMetrics& metrics = Engine().Metrics();
        for (engine::GameObject* root : roots)
            for (auto* label : root->GetComponentsInChildren<text::UILocalization>(true)) {
                // Looks the text up again in the current language, so that what is measured below
                // does not depend on what the label showed before.
                label->Initialize();
                label->Localize();
                auto* text = label->Owner().GetComponent<engine::Text>();
                // A text with the missing-key prefix says nothing about the fit, so it is reported
                // with its key and not measured.
                if (text->GetText().find(LocalizationService::MISSING_KEY_PREFIX) != std::string::npos) {
                    bad.push_back(label->Owner().Path() + ": no text for \"" + label->Key() + "\"");
                    continue;
                }
                // The rectangle is in screen units while the font size is in the label's own, so
                // the scale is divided out: 300 wide at a scale of 1.5 leaves 200 to fill.
                const engine::Transform& t = label->Owner().GetTransform();
                float width = t.screenRect.width / t.screenScale.x,
                      height = t.screenRect.height / t.screenScale.y;
                engine::TextRun base{"", text->Bold(), text->GetColor(), text->FontSize()};
                // A label that wraps gets its width as the limit, so too long a text shows up as
                // too much height. One that does not wrap gets 0, and its excess shows up in the
                // widest line.
                auto lines = engine::RichText::Layout(engine::RichText::Parse(text->GetText(), base, true),
                                                      text->Wrap() ? width : 0, metrics);
                float total = 0, widest = 0;
                for (const auto& line : lines) {
                    total += line.height;
                    widest = std::max(widest, line.width);
                }
                // Half a unit is forgiven: in a width of 200 a line of 200.4 passes and one of
                // 200.6 fails. The message cuts the fractions off, so that second line is reported
                // as needing 200 in 200.
                if (total > height + 0.5f || widest > width + 0.5f)
                    bad.push_back(label->Owner().Path() + ": \"" + text->GetText() + "\" needs " +
                                  std::to_string(static_cast<int>(widest)) + "x" +
                                  std::to_string(static_cast<int>(total)) + " in " +
                                  std::to_string(static_cast<int>(width)) + "x" +
                                  std::to_string(static_cast<int>(height)));
            }
        return bad;
    }

    // The pointers are borrowed from the scene, so the list is taken afresh after each load and
    // not kept across one.
    std::vector<engine::GameObject*> Roots() {
        std::vector<engine::GameObject*> roots;
        for (const auto& root : Engine().Scene().Roots())
            roots.push_back(root.get());
        return roots;
    }

    // Objects switched on after the first step have not been through a frame yet. They get a
    // second one before their rectangles are read; if nothing was hidden, the first is enough.
    void LaidOut() {
        Backend().Step();
        bool changed = false;
        for (auto* root : Roots())
            ActivateAll(*root, changed);
        if (changed)
            Backend().Step();
    }
};

TEST_F(LabelFitTest, EveryLabelOfEverySceneAndWindowFitsInEveryLanguage) {
    // Frames still come from Backend(); this second backend is here for the fonts the labels are
    // measured with.
    engine::sdl::SdlBackend fonts(Engine(), {.width = 1920, .height = 1080});
    Engine().LoadScene("A0_PreliminaryScene");
    Backend().Step(3);
    std::vector<std::string> windows;
    // The names are read from the source folder, so a new window template is measured without a
    // change here.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORV_SOURCE_DIR) /
                                                                 "content" / "art" / "genericwindows"))
        if (entry.path().extension() == ".json")
            windows.push_back(entry.path().stem().string());
    // Guards against a moved or emptied folder, with which the loop over the windows would pass
    // having measured next to nothing.
    ASSERT_GE(windows.size(), 9u);
    // The auction monitor is a template of the main game, with the bidding pages inside it.
    windows.push_back("AuctionCanvas");
    for (std::string_view language : LocalizationService::availableLocalizations) {
        LocalizationService::Instance()->SetLocalization(std::string(language));
        for (const char* scene : {"A0_PreliminaryScene", "AA_MainMenu", "AB_Localization", "DA_EndGameWin",
                                  "DB_EndGameLose", "EA_Credits"}) {
            Engine().LoadScene(scene);
            LaidOut();
            for (const std::string& bad : Overflowing(Roots()))
                ADD_FAILURE() << language << ", " << scene << ": " << bad;
        }
        // The windows open over the last scene of the loop above, and just the window itself is
        // handed to Overflowing, since that scene's labels were measured already.
        for (const std::string& name : windows) {
            engine::GameObject* window = storage::AssetBundleManager::InstantiateWindow(Engine(), name);
            ASSERT_NE(window, nullptr) << name;
            LaidOut();
            for (const std::string& bad : Overflowing({window}))
                ADD_FAILURE() << language << ", " << name << ": " << bad;
            // The window goes, with a frame to carry that out, before the next one opens, so that
            // they do not pile up.
            Engine().Scene().Destroy(*window);
            Backend().Step();
        }
    }
}

}  // namespace
}  // namespace korv::screens::test
