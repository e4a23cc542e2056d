#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::shop {

class ScanWindowCanvas;

/// The expert's verdict on a seller's item: take his word, or keep one's own.
class CallExpertWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CallExpertWindowCanvas";
    static constexpr const char* RIGHT_BUTTON_TEXT = "GenericWindow/ExpertRightButton/Text";
    static constexpr const char* WRONG_BUTTON_TEXT = "GenericWindow/ExpertWrongButton/Text";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(int newEstimate, bool isFakeRecognized, ScanWindowCanvas& scanner);
    /// The player takes the expert's word.
    void ExpertRightButton();
    /// The player keeps his own estimate; the window's back key does the same.
    void ExpertWrongButton();

private:
    int newEstimate = 0;
    bool isFakeRecognized = false;
    engine::Handle<ScanWindowCanvas> scanner;
};

}  // namespace korv::screens::shop
