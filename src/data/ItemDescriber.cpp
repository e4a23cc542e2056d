/*
 * Keeps one process-wide pointer to the describer in use; it is not owned, so the describer must
 * outlive its installation.
 */
#include "data/ItemDescriber.h"

namespace korv::data {

namespace {
ItemDescriber* installed = nullptr;
}

ItemDescriber* ItemDescriber::Installed() {
    return installed;
}

void ItemDescriber::Install(ItemDescriber* describer) {
    installed = describer;
}

ScopedItemDescriber::ScopedItemDescriber(ItemDescriber& describer) : previous_(installed) {
    installed = &describer;
}

// Nested scopes must end in reverse order, since each puts back the describer it found.
ScopedItemDescriber::~ScopedItemDescriber() {
    installed = previous_;
}

}  // namespace korv::data
