#include "screens/shop/TableCounter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace korv::screens::shop {

void TableCounter::OnEnable() {
    StartRoutine(Watch());
}

engine::Routine TableCounter::Watch() {
    // A named wait: a temporary one in a loop is destroyed twice by g++ 12's coroutines.
    engine::WaitUntil changed{[this] { return Values() != shown; }};
    while (true) {
        co_await changed;
        shown = Values();
        if (auto* text = Owner().GetComponentInChildren<engine::Text>())
            text->SetText(std::to_string(shown.first) + "/" + std::to_string(shown.second));
    }
}

}  // namespace korv::screens::shop
