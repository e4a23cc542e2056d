#include "screens/shop/TableCounter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"

namespace korv::screens::shop {

void TableCounter::OnEnable() {
    StartRoutine(Watch());
}

engine::Routine TableCounter::Watch() {
    while (true) {
        co_await engine::WaitUntil{[this] { return Values() != shown; }};
        shown = Values();
        if (auto* text = Owner().GetComponentInChildren<engine::Text>())
            text->SetText(std::to_string(shown.first) + "/" + std::to_string(shown.second));
    }
}

}  // namespace korv::screens::shop
