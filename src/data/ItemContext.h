#pragma once

#include <string>

#include "data/ItemFeature.h"

namespace korv::data {

/// A context an item may come with, such as where it was found.
class ItemContext : public ItemFeature {
public:
    std::string ToString() const { return Describe("ItemContext"); }
};

}  // namespace korv::data
