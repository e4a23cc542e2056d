#pragma once

#include <string>

namespace korv::data {

class Item;

/// The sentence builder's part in an item's description. The text layer installs its builder;
/// an item only joins the pieces and caches the result.
class ItemDescriber {
public:
    virtual ~ItemDescriber() = default;
    /// The sentence naming the item's kind and its dating.
    virtual std::string BasicItemDescription(const Item& item) = 0;
    /// The clause of the item's context, appended to the basic sentence.
    virtual std::string ContextItemDescription(const Item& item) = 0;
    /// The clause of a personality; may draw from the shared random stream.
    virtual std::string PersonalityItemDescription(int personalityId) = 0;

    /// The installed builder, or nullptr.
    static ItemDescriber* Installed();
    /// nullptr removes it.
    static void Install(ItemDescriber* describer);
};

/// Installs a describer for a scope; for tests.
class ScopedItemDescriber {
public:
    explicit ScopedItemDescriber(ItemDescriber& describer);
    ~ScopedItemDescriber();
    ScopedItemDescriber(const ScopedItemDescriber&) = delete;
    ScopedItemDescriber& operator=(const ScopedItemDescriber&) = delete;

private:
    ItemDescriber* previous_;
};

}  // namespace korv::data
