/*
 * Moves the trade panel in and out with the shop day. One endless routine, begun in Start, waits
 * for the main game to run, sets "comeIn", waits for it to stop and fires "goOut".
 */
#include "screens/shop/TableControls.h"

#include "day/MainGameDirector.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace korv::screens::shop {

namespace {

// A missing director counts as a closed shop, so the panel waits for one to appear.
bool ShopDay() {
    const day::MainGameDirector* director = day::MainGameDirector::Instance();
    return director && director->IsMainGame();
}

}  // namespace

void TableControls::Describe(engine::TypeBuilder& type) {
    type.Handler("AnimationDone", &TableControls::AnimationDone);
}

void TableControls::Start() {
    StartRoutine(FollowTheShopDay());
}

void TableControls::AnimationDone() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("comeIn", false);
}

engine::Routine TableControls::FollowTheShopDay() {
    // Named waits: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
    engine::WaitUntil opened{[] { return ShopDay(); }};
    engine::WaitUntil closed{[] { return !ShopDay(); }};
    // Waiting for the two states in turn gives one entry and one exit per day, instead of one per
    // frame.
    while (true) {
        co_await opened;
        if (auto* animator = GetComponent<engine::Animator>())
            animator->SetBool("comeIn", true);
        co_await closed;
        if (auto* animator = GetComponent<engine::Animator>())
            animator->SetTrigger("goOut");
    }
}

}  // namespace korv::screens::shop
