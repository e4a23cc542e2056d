#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The notebook's tabs.
// clang-format off
#define KORV_NOTEBOOK_TAB(X) \
    X(EMPLOYEES, 1)          \
    X(INVENTORY, 2)          \
    X(CHARACTER, 3)          \
    X(WORLD, 4)
// clang-format on
KORV_ENUM(NotebookTab, KORV_NOTEBOOK_TAB)

}  // namespace korv::data
