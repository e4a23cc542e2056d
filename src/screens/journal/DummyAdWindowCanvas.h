/*
 * Declares a window component without fields of its own: what it shows comes entirely from the ad
 * passed to Initialize, and cancelling destroys its object.
 */
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

class DummyAdAsset;

/// Tells a filler article of the journal.
class DummyAdWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DummyAdWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const DummyAdAsset& dummyAdParam);
    void CancelButton();
};

}  // namespace korv::screens::journal
