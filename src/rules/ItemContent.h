#pragma once

#include <optional>

#include "data/BaseItem.h"
#include "data/ItemContext.h"
#include "data/ItemPersonality.h"
#include "data/Rarity.h"

namespace korv::rules {

/// The holiday themes whose items may be generated.
struct HolidayFlags {
    bool christmas = false;
    bool easter = false;
    bool summer = false;
    bool halloween = false;
};

/// The content queries the item generator makes. The content database answers them in the game;
/// tests give fixed rows.
class ItemContent {
public:
    virtual ~ItemContent() = default;
    /// A uniform pick among the rows of exactly this rarity, less the items of every holiday that is off.
    virtual std::optional<data::BaseItem> FindRandomBaseItemOfRarity(data::Rarity rarity,
                                                                     const HolidayFlags& holidays) = 0;
    /// A uniform pick among the contexts of the rarity whose years overlap yearMin to yearMax.
    virtual std::optional<data::ItemContext> FindRandomContextOfRarity(data::Rarity rarity, int yearMin,
                                                                       int yearMax) = 0;
    /// A uniform pick among the personalities of the rarity that last until yearMin or later.
    virtual std::optional<data::ItemPersonality> FindRandomPersonalityOfRarity(data::Rarity rarity,
                                                                               int yearMin) = 0;
    /// The rows by id; each raises when no row has the id.
    virtual data::BaseItem FindBaseItem(int id) = 0;
    virtual data::ItemContext FindItemContext(int id) = 0;
    virtual data::ItemPersonality FindItemPersonality(int id) = 0;
};

/// Where the holiday flags come from: the remote configuration, once it exists.
class HolidaySource {
public:
    virtual ~HolidaySource() = default;
    virtual HolidayFlags GetHolidayFlags() const = 0;
};

}  // namespace korv::rules
