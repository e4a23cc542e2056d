/*
 * Drives one answer button through its animator and keeps no state of its own. PopIn and PopOut
 * set a trigger and raise the "pop" bool, and Popped, reached by name through its handler, lowers
 * it again. Between the two Pop answers true, so other code can tell a moving button from a
 * settled one.
 */
#include "screens/shop/NPCBaloonButton.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace korv::screens::shop {

void NPCBaloonButton::Describe(engine::TypeBuilder& type) {
    type.Handler("Popped", &NPCBaloonButton::Popped);
}

void NPCBaloonButton::Awake() {
    baloonButtonAnimator = GetComponent<engine::Animator>();
}

// The other trigger is dropped so that a pop asked while the opposite one is pending ends where
// it was last asked to.
void NPCBaloonButton::PopIn() {
    // Without an animator the request is dropped, and Pop and IsIn both answer false.
    if (!baloonButtonAnimator)
        return;
    baloonButtonAnimator->ResetTrigger("popOut");
    baloonButtonAnimator->SetTrigger("popIn");
    // Raised here and not left to the animation, so Pop is true as soon as the request is made.
    baloonButtonAnimator->SetBool("pop", true);
}

void NPCBaloonButton::PopOut() {
    if (!baloonButtonAnimator)
        return;
    baloonButtonAnimator->ResetTrigger("popIn");
    baloonButtonAnimator->SetTrigger("popOut");
    baloonButtonAnimator->SetBool("pop", true);
}

bool NPCBaloonButton::Pop() const {
    return baloonButtonAnimator && baloonButtonAnimator->GetBool("pop");
}

bool NPCBaloonButton::IsIn() const {
    return baloonButtonAnimator && baloonButtonAnimator->GetBool("IsIn");
}

void NPCBaloonButton::SetLabel(const std::string& label) {
    // Without a "Text" child or its text component the label is dropped, and Label then returns an
    // empty string.
    if (engine::GameObject* child = Owner().Find("Text"))
        if (auto* text = child->GetComponent<engine::Text>())
            text->SetText(label);
}

std::string NPCBaloonButton::Label() const {
    if (engine::GameObject* child = Owner().Find("Text"))
        if (auto* text = child->GetComponent<engine::Text>())
            return text->GetText();
    return {};
}

void NPCBaloonButton::Popped() {
    if (baloonButtonAnimator)
        baloonButtonAnimator->SetBool("pop", false);
}

}  // namespace korv::screens::shop
