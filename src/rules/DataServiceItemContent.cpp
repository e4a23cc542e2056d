/*
 * Passes each item query on to the data service and returns its answer unchanged, so the rules for
 * missing rows are those of the service. The random queries can come back empty, while the lookups
 * by id return a plain value.
 */
#include "rules/DataServiceItemContent.h"

namespace korv::rules {

std::optional<data::BaseItem> DataServiceItemContent::FindRandomBaseItemOfRarity(
    data::Rarity rarity, const HolidayFlags& holidays) {
    // The flags are handed over one by one and by position, so their order here must match the
    // service's parameters.
    return dataService->FindRandomBaseItemOfRarity(rarity, holidays.christmas, holidays.easter,
                                                   holidays.summer, holidays.halloween);
}

std::optional<data::ItemContext> DataServiceItemContent::FindRandomContextOfRarity(data::Rarity rarity,
                                                                                   int yearMin, int yearMax) {
    return dataService->FindRandomContextOfRarity(rarity, yearMin, yearMax);
}

std::optional<data::ItemPersonality> DataServiceItemContent::FindRandomPersonalityOfRarity(
    data::Rarity rarity, int yearMin) {
    return dataService->FindRandomPersonalityOfRarity(rarity, yearMin);
}

data::BaseItem DataServiceItemContent::FindBaseItem(int id) {
    return dataService->FindBaseItem(id);
}

data::ItemContext DataServiceItemContent::FindItemContext(int id) {
    return dataService->FindItemContext(id);
}

data::ItemPersonality DataServiceItemContent::FindItemPersonality(int id) {
    return dataService->FindItemPersonality(id);
}

}  // namespace korv::rules
