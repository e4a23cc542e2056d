/*
 * Builds the whole credits as one rich-text string and scrolls it by lowering a scrollbar value
 * until the main menu is due. Small helpers wrap text in size tags, the section functions join
 * those pieces into blocks, and TextInitialize strings the blocks together in display order. Start
 * writes the result to the text object once; from then on Update only moves the scrollbar, and
 * once the value is zero it asks the level manager for the menu.
 */
#include "screens/menus/CreditsScrollingText.h"

#include <algorithm>
#include <initializer_list>

#include "day/LevelManager.h"
#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using text::TextManager;
using text::WindowTexts;

namespace {

constexpr int SUBLINE = CreditsScrollingText::SUBLINE_SIZE;
constexpr int TITLE = CreditsScrollingText::TITLE_SIZE;

std::string Sized(int size, std::string_view text) {
    return TextManager::SizedText(size, text);
}

// The count must not be negative: the cast would turn -1 into an enormous length and the string
// constructor would throw.
std::string Newlines(int count) {
    return std::string(static_cast<std::size_t>(count), '\n');
}

std::string SeparatorTitle() {
    return Sized(TITLE, "\n\n");
}

std::string SeparatorLine() {
    return Sized(SUBLINE, "\n\n");
}

// One size tag spans the whole list, and each entry ends in a line break, the last included.
// Entries A and B give the opening tag for size 35, A, a break, B, a break and the closing tag, so
// whatever follows starts on a new line.
std::string InlineList(std::initializer_list<std::string_view> lines) {
    std::string list = "<size=" + std::to_string(SUBLINE) + ">";
    for (std::string_view line : lines)
        list += std::string(line) + "\n";
    return list + "</size>";
}

// Only the line break gets the title size. The text goes in as given, so its size comes from tags
// it already carries or from the text component.
std::string Heading(const std::string& text) {
    return text + Sized(TITLE, "\n");
}

std::string TextMainTitle() {
    return Sized(CreditsScrollingText::BIG_TITLE_SIZE, "KORVASTELLE") + SeparatorTitle() +
           Sized(TITLE, WindowTexts::CreditsProjectBy()) + SeparatorTitle();
}

// The team is this project's own: one group of developers, credited under both roles.
std::string TextATeam() {
    return Sized(TITLE, "Korvastelle\n") + Sized(SUBLINE, WindowTexts::CreditsVemrick()) + SeparatorLine() +
           Sized(TITLE, "Korvastelle\n") + Sized(SUBLINE, WindowTexts::CreditsDolp()) + SeparatorTitle();
}

std::string TextGraphics() {
    return Heading(WindowTexts::CreditsGraphicsBy()) + InlineList({"Korvastelle: tools/art"}) +
           SeparatorTitle();
}

std::string TextMusic() {
    return Heading(WindowTexts::CreditsMusicBy()) +
           InlineList({"Korvastelle: content/audio", WindowTexts::CreditsLicense(),
                       "https://www.zlib.net/zlib_license.html"}) +
           SeparatorTitle();
}

std::string TextSound() {
    return Heading(WindowTexts::CreditsSoundBy()) +
           InlineList({"Korvastelle: content/audio", "SDL2_mixer (zlib)"}) + SeparatorTitle();
}

std::string TextSoftware() {
    return Sized(TITLE, "SDL2") + Sized(SUBLINE, "\nSimple DirectMedia Layer, zlib") + SeparatorTitle();
}

std::string TextLocalization() {
    std::string text;
    for (const std::string& heading :
         {WindowTexts::CreditsSpanishLoc(), WindowTexts::CreditsGermanLoc(), WindowTexts::CreditsFrenchLoc(),
          WindowTexts::CreditsPortugueseLoc(), WindowTexts::CreditsTurkishLoc()})
        text += Heading(heading) + InlineList({"Korvastelle"});
    // The separator is added once after the last language, so the language entries stay together
    // as one section.
    return text + SeparatorTitle();
}

std::string TextTesters() {
    return Heading(WindowTexts::CreditsAlphaTesters()) + InlineList({"Korvastelle"}) + SeparatorTitle();
}

std::string TextSpecialThanks() {
    return Heading(WindowTexts::CreditsSpecialThanks()) +
           InlineList({WindowTexts::CreditsHarstane(), "Debian", "Xvfb, xdotool"}) + SeparatorTitle();
}

std::string TextDisclaimer() {
    return InlineList({WindowTexts::CreditsDisclaimer()});
}

}  // namespace

void CreditsScrollingText::Describe(engine::TypeBuilder& type) {
    type.Property("scrollbar", &CreditsScrollingText::scrollbar);
}

std::string CreditsScrollingText::TextInitialize() {
    std::string header;
    for (int i = 0; i < 16; ++i)
        header += Sized(TITLE, "\n");
    // These gaps are bare line breaks, so their height follows the text component's own size,
    // unlike the header's breaks at size 50. Each of the first two closing lines is followed by 1
    // + 16 = 17 breaks, and the last one by 4 + 16 = 20.
    return header + TextMainTitle() + TextATeam() + TextGraphics() + TextMusic() + TextSound() +
           TextSoftware() + TextLocalization() + TextTesters() + TextSpecialThanks() + TextDisclaimer() +
           Newlines(16) + WindowTexts::CreditsBiggestThanks() + "\n" + Newlines(16) +
           WindowTexts::CreditsFerrowickMotto() + "\n" + Newlines(16) + WindowTexts::CreditsEnough() +
           "\n\n\n\n" + Newlines(16);
}

void CreditsScrollingText::Start() {
    if (engine::GameObject* object = Owner().Find(TEXT_PATH))
        if (auto* text = object->GetComponent<engine::Text>())
            text->SetText(TextInitialize());
}

void CreditsScrollingText::Update() {
    auto* bar = scrollbar.Get();
    if (!bar)
        return;
    if (bar->Value() > 0) {
        // Scaling by the frame time keeps the speed independent of the frame rate: at 0.5, a frame
        // of 0.02 seconds gives 0.4998. The clamp stops the value at exactly zero, which sends the
        // next frame on to the menu step.
        bar->SetValue(std::max(0.f, bar->Value() - SCROLL_VELOCITY * Time().DeltaTime()));
        return;
    }
    if (nextSceneLoaded)
        return;
    // Update keeps coming here while the value is zero, so the flag limits the menu request to
    // one.
    nextSceneLoaded = true;
    if (auto* levels = day::LevelManager::Instance())
        levels->LoadMainMenu(true);
}

}  // namespace korv::screens::menus
