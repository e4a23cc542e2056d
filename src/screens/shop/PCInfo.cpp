/*
 * Fills the widgets of the player sheet from the current game held by GameManager. Awake sets the
 * level slider, the reputation slider and the nickname once. Nothing here watches for later
 * changes, so code that alters the fame points or the reputation has to call the matching public
 * setter again, as PCSkillsManager does for the level after a purchase. Widget handles are tested
 * before use, so a sheet that lacks one still fills the others.
 */
#include "screens/shop/PCInfo.h"

#include "data/PCLevelMethods.h"
#include "data/PCReputationMethods.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::screens::shop {

namespace {

engine::Color Colour(const data::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Looks for the label below the slider's own object, which lets both sliders share one path; if
// that child is missing, nothing is written.
void SetFillText(engine::Slider& slider, const std::string& text) {
    if (engine::GameObject* label = slider.Owner().Find(PCInfo::FILL_TEXT_PATH))
        label->GetComponent<engine::Text>()->SetText(text);
}

}  // namespace

void PCInfo::Describe(engine::TypeBuilder& type) {
    type.Property("pcName", &PCInfo::pcName)
        .Property("currentLevelObject", &PCInfo::currentLevelObject)
        .Property("nextLevelObject", &PCInfo::nextLevelObject)
        .Property("reputationSliderObject", &PCInfo::reputationSliderObject);
}

// The two setters use GameManager without testing it, so this check has to come before them.
void PCInfo::Awake() {
    if (!rules::GameManager::Instance())
        return;
    SetCurrentLevelSlider();
    SetCurrentReputationSlider();
    if (engine::Text* name = pcName.Get())
        name->SetText(rules::GameManager::Instance()->Game().Pc().Nickname());
}

void PCInfo::SetCurrentLevelSlider() {
    engine::Slider* slider = currentLevelObject.Get();
    if (!slider)
        return;
    const auto& game = rules::GameManager::Instance()->Game();
    const data::PCLevel level = game.Level();
    const int fame = game.FamePoints();
    const int minimum = data::PCLevelMethods::GetMinimumPointsForLevel(level);
    const bool top = level == data::PCLevel::GRANDMASTER;
    // Read only when top is false, both for the maximum and for the label, because GRANDMASTER is
    // treated as having no level after it.
    const auto next = static_cast<data::PCLevel>(static_cast<int>(level) + 1);
    // The bar spans one level, not the whole career: if this level starts at 100 points and the
    // next at 250, a fame of 150 stands a third of the way along.
    const int maximum = top ? data::PCLevelMethods::MAXIMUM_FAME_POINTS
                            : data::PCLevelMethods::GetMinimumPointsForLevel(next);
    if (engine::Text* label = nextLevelObject.Get()) {
        label->Owner().SetActive(!top);
        if (!top)
            label->SetText(text::TextManager::GetLevelName(next));
    }
    slider->SetRange(static_cast<float>(minimum), static_cast<float>(maximum));
    SetFillText(*slider, text::TextManager::GetLevelName(level) + "\n" +
                             text::TextManager::ExperienceSlider(fame, maximum));
    slider->SetValueWithoutNotify(static_cast<float>(fame));
}

void PCInfo::SetCurrentReputationSlider() {
    engine::Slider* slider = reputationSliderObject.Get();
    if (!slider)
        return;
    const auto& game = rules::GameManager::Instance()->Game();
    const data::PCReputation level = game.ReputationLevel();
    slider->SetRange(static_cast<float>(data::PCReputationMethods::MINIMUM_REPUTATION_POINTS),
                     static_cast<float>(data::PCReputationMethods::MAXIMUM_REPUTATION_POINTS));
    slider->SetValueWithoutNotify(static_cast<float>(game.Reputation()));
    // The same reputation level gives two colours: true asks for the background's, false for the
    // fill's.
    if (engine::GameObject* background = slider->Owner().Find(BACKGROUND_PATH))
        background->GetComponent<engine::Image>()->SetColor(
            Colour(data::PCReputationMethods::GetColor(level, true)));
    if (engine::GameObject* fill = slider->Owner().Find(FILL_PATH))
        fill->GetComponent<engine::Image>()->SetColor(
            Colour(data::PCReputationMethods::GetColor(level, false)));
    SetFillText(*slider, text::TextManager::GetReputationLevelName(level));
}

}  // namespace korv::screens::shop
