/*
 * Lets the item generator work against the ItemContent interface while the rows come from storage.
 * An object holds nothing but a pointer to the data service, so it is cheap to create and keeps no
 * results between calls.
 */
#pragma once

#include "rules/ItemContent.h"
#include "storage/DataService.h"

namespace korv::rules {

/// The item generator's queries answered by the content database.
class DataServiceItemContent final : public ItemContent {
public:
    explicit DataServiceItemContent(const storage::DataService& dataService) : dataService(&dataService) {}

    std::optional<data::BaseItem> FindRandomBaseItemOfRarity(data::Rarity rarity,
                                                             const HolidayFlags& holidays) override;
    std::optional<data::ItemContext> FindRandomContextOfRarity(data::Rarity rarity, int yearMin,
                                                               int yearMax) override;
    std::optional<data::ItemPersonality> FindRandomPersonalityOfRarity(data::Rarity rarity,
                                                                       int yearMin) override;
    data::BaseItem FindBaseItem(int id) override;
    data::ItemContext FindItemContext(int id) override;
    data::ItemPersonality FindItemPersonality(int id) override;

private:
    // Not owned: the service given to the constructor must outlive this object.
    const storage::DataService* dataService;
};

}  // namespace korv::rules
