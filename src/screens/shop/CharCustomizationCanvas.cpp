/*
 * Runs the screen where a new player shares out skill points and picks a nickname. The sliders
 * hold the current skill values, pointsLeft holds what is still to spend, and each step changes
 * both together and passes the new value to PCManager. StartGame checks the nickname and the
 * points, then sets up the new game and loads the main level.
 */
#include "screens/shop/CharCustomizationCanvas.h"

#include <cmath>

#include "data/GlobalConstants.h"
#include "data/PCSkillMethods.h"
#include "day/LevelManager.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/SceneGraph.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
#include "storage/AssetBundleManager.h"
#include "storage/DatabaseManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {

namespace {

// Indexed by the numeric value of data::PCSkill, so the order here must follow that enum.
constexpr const char* SKILL_OBJECTS[] = {"Competence", "Charisma", "Insight", "Luck"};

// Changes ASCII letters only; the bytes of multi-byte UTF-8 characters fall outside the range and
// stay as they are.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A cut inside a UTF-8 sequence would leave half a character.
std::string CutToCharacters(const std::string& text, std::size_t characters) {
    std::size_t count = 0;
    // Bytes of the form 10xxxxxx continue a character, so only the others are counted. With a
    // limit of 2, the bytes C3 A0 62 63 are cut at index 3, where the third character starts,
    // which leaves C3 A0 62.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && count++ == characters)
            return text.substr(0, i);
    return text;
}

}  // namespace

void CharCustomizationCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("IncrementChar", &CharCustomizationCanvas::IncrementChar)
        .Handler("DecrementChar", &CharCustomizationCanvas::DecrementChar)
        .Handler("StartGame", &CharCustomizationCanvas::StartGame)
        .Property("startSound", &CharCustomizationCanvas::SetStartSound)
        .Property("errorSound", &CharCustomizationCanvas::SetErrorSound)
        .Property("ticSound", &CharCustomizationCanvas::SetTicSound);
}

void CharCustomizationCanvas::Start() {
    pointsLeft = rules::PCManager::AVAILABLE_STARTING_POINTS;
    SetPointsLeftText();
}

// Gives null when the row or its slider is missing, and the callers then leave points and skill
// alone.
engine::Slider* CharCustomizationCanvas::SkillSlider(const std::string& skill) const {
    const data::PCSkill which = data::PCSkillMethods::getPCSkillFromDescription(skill);
    engine::GameObject* row = Owner().Find(SKILL_OBJECTS[static_cast<int>(which)]);
    return row ? row->GetComponentInChildren<engine::Slider>(true) : nullptr;
}

void CharCustomizationCanvas::IncrementChar(std::string skill) {
    engine::Slider* slider = SkillSlider(skill);
    if (!slider)
        return;
    // The slider holds a float; rounding keeps a value such as 2.9999 from being read as 2.
    const int value = static_cast<int>(std::lround(slider->Value()));
    if (pointsLeft <= 0 || value >= rules::PCManager::MAXIMUM_STARTING_POINTS_IN_SKILL)
        return;
    slider->SetValue(static_cast<float>(value + 1));
    --pointsLeft;
    Play(ticSound);
    SetPointsLeftText();
    // StartGame does not pass the skills on, so PCManager has to learn of each change here.
    SetSkill(skill, value + 1);
}

void CharCustomizationCanvas::DecrementChar(std::string skill) {
    engine::Slider* slider = SkillSlider(skill);
    if (!slider)
        return;
    const int value = static_cast<int>(std::lround(slider->Value()));
    // A skill at 0 has nothing to give back; without this stop the pool would grow with no skill
    // paying for it.
    if (value <= 0)
        return;
    slider->SetValue(static_cast<float>(value - 1));
    ++pointsLeft;
    Play(ticSound);
    SetPointsLeftText();
    SetSkill(skill, value - 1);
}

void CharCustomizationCanvas::SetSkill(const std::string& skill, int value) {
    if (auto* pc = rules::PCManager::Instance())
        pc->SetSkill(data::PCSkillMethods::getPCSkillFromDescription(skill), value);
}

void CharCustomizationCanvas::SetPointsLeftText() {
    if (engine::GameObject* label = Owner().Find("PointsLeft"))
        if (auto* text = label->GetComponent<engine::Text>())
            text->SetText(std::to_string(pointsLeft) + " / " +
                          std::to_string(rules::PCManager::AVAILABLE_STARTING_POINTS));
}

// Trims before cutting, so outer blanks do not use up the length limit. "  Ann  " has its first
// letter at 2 and its last at 4, which gives 3 characters, "Ann". Blanks inside the name stay, and
// a text of blanks alone gives an empty string, which StartGame refuses.
std::string CharCustomizationCanvas::CleanNickname(std::string_view typed) {
    const auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = typed.find_last_not_of(" \t\r\n");
    return CutToCharacters(std::string(typed.substr(first, last - first + 1)), MAXIMUM_NICKNAME_LENGTH);
}

void CharCustomizationCanvas::StartGame() {
    if (buttonPressed)
        return;
    // Taken back only when the input is refused, so the player can correct it and press again.
    // After a successful start it stays set, and a second press cannot set up the game twice.
    buttonPressed = true;
    engine::GameObject* field = Owner().Find("Nickname");
    auto* input = field ? field->GetComponent<engine::InputField>() : nullptr;
    // A missing input field reads as an empty nickname and ends in the same warning.
    const std::string nickname = CleanNickname(input ? input->GetText() : "");
    if (nickname.empty()) {
        Play(errorSound);
        PrintOnCharDetailsWindow(text::WindowTexts::Warning(), text::WindowTexts::PleaseFillInfo());
        buttonPressed = false;
        return;
    }
    // All points must be spent before the game can start.
    if (pointsLeft > 0) {
        Play(errorSound);
        PrintOnCharDetailsWindow(text::WindowTexts::Warning(), text::WindowTexts::StillPointsToAssign());
        buttonPressed = false;
        return;
    }
    Play(startSound);
    rules::PCManager::Instance()->SetNickName(nickname);
    rules::ShopManager::Instance()->InitializeForNewGame();
    // Comes after the new-game setup so that the test values are the last ones set, and before the
    // level loads.
    ApplyTestNickname(nickname);
    day::LevelManager::Instance()->LoadLevel(day::SceneNames::CB_MainGame);
}

// The typed name is put in capitals but the list entries are not, so an entry must be in capitals
// to match. The size checks allow a list with fewer than two names. The first name changes only
// the cash; the second also replaces the skills chosen on the sliders, the shop and the
// reputation.
void CharCustomizationCanvas::ApplyTestNickname(const std::string& nickname) {
    const auto& testNicknames = data::GlobalConstants::TEST_NICK_LIST();
    const std::string upper = Upper(nickname);
    rules::GameManager& games = *rules::GameManager::Instance();
    if (testNicknames.size() > 0 && upper == testNicknames[0]) {
        games.Game().InitializeCash(QMZRV_CASH);
    } else if (testNicknames.size() > 1 && upper == testNicknames[1]) {
        games.Game().InitializeCash(WUPXL_CASH);
        for (data::PCSkill skill : {data::PCSkill::CHARISMA, data::PCSkill::COMPETENCE,
                                    data::PCSkill::INSIGHT, data::PCSkill::LUCK})
            rules::PCManager::Instance()->SetSkill(skill, WUPXL_SKILL);
        // If the base shop is not found, the shop stays as the new-game setup left it.
        if (auto shop =
                storage::DatabaseManager::Instance()->GetDataService().FindBaseShop(WUPXL_BASE_SHOP_ID))
            rules::ShopManager::Instance()->UpdateShop(*shop);
        games.ChangeReputation(WUPXL_REPUTATION);
    }
}

void CharCustomizationCanvas::PrintOnCharDetailsWindow(const std::string& title,
                                                       const std::string& description) {
    if (auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(
            GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW))
        window->PrintOnWindow(title, description, false, false);
}

void CharCustomizationCanvas::Play(const engine::AudioClipPtr& clip) {
    auto* sfx = GetComponent<engine::AudioSource>();
    if (!sfx || !clip)
        return;
    // The sounds share one audio source, so the clip has to be swapped in before it plays.
    sfx->SetClip(clip);
    ScreenUtils::PlayEffectAudioSource(sfx);
}

}  // namespace korv::screens::shop
