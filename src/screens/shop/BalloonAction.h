#pragma once

namespace korv::screens::shop {

/// What an answer button of the speech balloon does when pressed; each is an operation of
/// NPCBaloon of the same name.
enum class BalloonAction {
    LetsSee,
    Later,
    LetsNotDeal,
    LetsDeal,
    ItsAFake,
    FakeCallPolice,
    LetsNotDealFake,
    TapToContinueSuspance,
    ResetNegotiation,
};

}  // namespace korv::screens::shop
