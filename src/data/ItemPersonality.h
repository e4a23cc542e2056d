#pragma once

#include <string>

#include "data/ItemFeature.h"

namespace korv::data {

/// A person an item is tied to: a former owner or a signature.
class ItemPersonality : public ItemFeature {
public:
    std::string ToString() const { return Describe("ItemPersonality"); }
};

}  // namespace korv::data
