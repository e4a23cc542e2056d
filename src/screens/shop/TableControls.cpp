#include "screens/shop/TableControls.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace korv::screens::shop {

void TableControls::Describe(engine::TypeBuilder& type) {
    type.Handler("AnimationDone", &TableControls::AnimationDone);
}

void TableControls::AnimationDone() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("comeIn", false);
}

}  // namespace korv::screens::shop
