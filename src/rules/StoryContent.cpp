/*
 * Picks the source that answers the story's queries. CurrentStoryContent returns the installed
 * source if there is one, and otherwise wraps the content database's data service in an adapter;
 * ScopedStoryContent swaps the installed pointer for its lifetime.
 */
#include "rules/StoryContent.h"

#include <stdexcept>

#include "storage/DatabaseManager.h"

namespace korv::rules {
namespace {

/// The story's queries answered by the content database.
class DataServiceStoryContent final : public StoryContent {
public:
    explicit DataServiceStoryContent(const storage::DataService& dataService) : dataService(&dataService) {}

    std::vector<std::shared_ptr<const data::Encounter>> FindAllEncounter() override {
        return dataService->FindAllEncounter();
    }
    std::optional<data::DirectEvent> FindRandomDirectEvent(
        const std::vector<data::EventCondition>& conditions, bool isPositive, bool inWindow) override {
        return dataService->FindRandomDirectEvent(conditions, isPositive, inWindow);
    }

private:
    const storage::DataService* dataService;
};

// Returned by reference so that a scope can overwrite it; the local static is ready on first use,
// whatever the order of static initialisation.
StoryContent*& InstalledContent() {
    static StoryContent* installed = nullptr;
    return installed;
}

}  // namespace

StoryContent& CurrentStoryContent() {
    if (StoryContent* installed = InstalledContent())
        return *installed;
    static std::optional<DataServiceStoryContent> database;
    storage::DatabaseManager* manager = storage::DatabaseManager::Instance();
    if (!manager)
        throw std::logic_error("No content database to read the story from");
    // Rebuilt on each call that gets here, so the adapter does not keep the data service of an
    // earlier manager.
    database.emplace(manager->GetDataService());
    return *database;
}

ScopedStoryContent::ScopedStoryContent(StoryContent& content) : previous_(InstalledContent()) {
    InstalledContent() = &content;
}

// Nested scopes must end in reverse order, or an outer source would be put back wrongly.
ScopedStoryContent::~ScopedStoryContent() {
    InstalledContent() = previous_;
}

}  // namespace korv::rules
