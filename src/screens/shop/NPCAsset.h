#pragma once

#include <string_view>

#include "data/Sex.h"
#include "day/CustomerFigure.h"
#include "engine/Routine.h"

namespace korv::engine {
class Animator;
class GameObject;
class Image;
}  // namespace korv::engine

namespace korv::screens::shop {

/// A customer's paper-doll figure in the shop: fourteen layers on one canvas and pivot, drawn
/// from the visit's slots, sized and tinted once per visit; it walks place by place with its
/// animation, glances about while it waits and comes to the front at the counter.
class NPCAsset final : public day::CustomerFigure {
public:
    static constexpr std::string_view TYPE_NAME = "NPCAsset";
    static constexpr float MIN_IMP_EYES_DELAY = 0.5f;
    static constexpr float MAX_IMP_EYES_DELAY = 2.0f;
    static constexpr float MIN_STAY_TIME = 0.0f;
    static constexpr float MAX_STAY_TIME = 0.6f;
    static constexpr float MIN_FLIPPING_TIME = 1.5f;
    static constexpr float MAX_FLIPPING_TIME = 15.0f;
    static constexpr float MIN_X_SCALE_MODIFIER = -0.1f;
    static constexpr float MAX_X_SCALE_MODIFIER = 0.15f;
    static constexpr float MIN_Y_SCALE_MODIFIER = -0.05f;
    static constexpr float MAX_Y_SCALE_MODIFIER = 0.05f;
    /// The sorting order at the counter, in front of the rest of the scene.
    static constexpr int FRONT_SORTING_ORDER = 7;
    static void Describe(engine::TypeBuilder& type);

    void EnterShop() override;
    void SkipQueueTo(int position) override;
    /// Draws every layer from the visit; scale and skin are drawn the first time and kept in it.
    void Render();
    bool Flipping() const { return flipping; }
    int SortingOrder() const { return sortingOrder; }

    void Enter3() { Arrive(3); }
    void Enter2() { Arrive(2); }
    void Enter1() { Arrive(1); }
    void Enter0() { Arrive(0); }
    void Move();
    void Stay();
    void PrimoPiano();
    void BeginSpeechAtCounter() { BeginSpeech(); }
    void MoveTo3() { MoveTo(3); }
    void MoveTo2() { MoveTo(2); }
    void MoveTo1() { MoveTo(1); }
    void MoveTo0() { MoveTo(0); }
    void ChangeImpatientEyesSprite();

protected:
    void WalkTo(int place) override;

private:
    void DrawLayers(const data::NPC& npc);
    void DrawScaleAndSkin(data::NPCAssetInfo& visit);
    void MoveTo(int place);
    void FaceForward();
    void FlipWhileMoving();
    void ScheduleImpatientEyes();
    engine::Routine Flip();
    engine::GameObject* Appearance() const;
    engine::Image* Layer(data::Sex sex, int slot) const;
    engine::Animator* Machine() const;

    bool flipping = false;
    int sortingOrder = 0;
};

}  // namespace korv::screens::shop
