#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/DirectEvent.h"
#include "data/Encounter.h"
#include "data/EventCondition.h"

namespace korv::rules {

/// The content rows the story and the random events read. The content database answers them in
/// the game; tests give fixed rows.
class StoryContent {
public:
    virtual ~StoryContent() = default;
    /// Every encounter in the table's order, with its conditions, dialogues and choices.
    virtual std::vector<std::shared_ptr<const data::Encounter>> FindAllEncounter() = 0;
    /// A pick weighted by frequency among the rows of that sign and place whose condition is in
    /// the list; none when no row matches. Each call gives a fresh row.
    virtual std::optional<data::DirectEvent> FindRandomDirectEvent(
        const std::vector<data::EventCondition>& conditions, bool isPositive, bool inWindow) = 0;
};

/// The story content in use: the installed one, else the content database's. Throws
/// std::logic_error when there is neither.
StoryContent& CurrentStoryContent();

/// Puts a content source in place for a scope; for tests and simulations.
class ScopedStoryContent {
public:
    explicit ScopedStoryContent(StoryContent& content);
    ~ScopedStoryContent();
    ScopedStoryContent(const ScopedStoryContent&) = delete;
    ScopedStoryContent& operator=(const ScopedStoryContent&) = delete;

private:
    StoryContent* previous_;
};

}  // namespace korv::rules
