#pragma once

#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::engine {
class Slider;
}

namespace korv::screens::shop {

/// Character creation: the player types a nickname and spreads five points over the four
/// skills, at most three on one, then starts: the starting shop, cash and inventory are set up
/// (two test nicknames start richer) and the main game opens.
class CharCustomizationCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CharCustomizationCanvas";
    /// What the player sheet and the bidding rows can show.
    static constexpr std::size_t MAXIMUM_NICKNAME_LENGTH = 16;
    static constexpr int WUPXL_CASH = 10'000'000;
    static constexpr int QMZRV_CASH = 50'000'000;
    static constexpr int WUPXL_SKILL = 7;
    static constexpr int WUPXL_BASE_SHOP_ID = 7;
    static constexpr int WUPXL_REPUTATION = 100;
    static void Describe(engine::TypeBuilder& type);

    int PointsLeft() const { return pointsLeft; }
    void IncrementChar(std::string skill);
    void DecrementChar(std::string skill);
    void StartGame();
    void SetPointsLeftText();
    /// A generic window without sound.
    void PrintOnCharDetailsWindow(const std::string& title, const std::string& description);

    /// The nickname as typed, without surrounding spaces and cut to what the screens show.
    static std::string CleanNickname(std::string_view typed);

protected:
    void Start() override;

private:
    engine::Slider* SkillSlider(const std::string& skill) const;
    void SetSkill(const std::string& skill, int value);
    void Play(const engine::AudioClipPtr& clip);
    void ApplyTestNickname(const std::string& nickname);
    void SetStartSound(engine::ClipRef v) { startSound = std::move(v.clip); }
    void SetErrorSound(engine::ClipRef v) { errorSound = std::move(v.clip); }
    void SetTicSound(engine::ClipRef v) { ticSound = std::move(v.clip); }

    engine::AudioClipPtr startSound;
    engine::AudioClipPtr errorSound;
    engine::AudioClipPtr ticSound;
    int pointsLeft = 5;
    bool buttonPressed = false;
};

}  // namespace korv::screens::shop
