#pragma once

#include <string>
#include <string_view>

#include "data/Employee.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"

namespace korv::screens::journal {

class EmployeeAdAsset;

/// Offers the candidate of an employee ad: portrait, stars, cost, and OK when the cash and a free
/// working place allow the hire. OK and cancel act once.
class EmployeeHireWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "EmployeeHireWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(EmployeeAdAsset& npcAd);
    void OkButton();
    void HireEmployee();
    void CancelButton();

protected:
    void Awake() override { sfx = GetComponent<engine::AudioSource>(); }

private:
    void SetErrorSound(engine::ClipRef v) { errorSound = std::move(v.clip); }
    void SetExpStarSprite(engine::SpriteRef v) { expStarSprite = std::move(v.sprite); }
    void ShowPortrait();

    engine::AudioSource* sfx = nullptr;
    engine::AudioClipPtr errorSound;
    std::string multipleEmpWindowPrefab;
    engine::SpritePtr expStarSprite;
    engine::Handle<engine::GameObject> npcAd;
    data::Employee employee;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
