#pragma once

#include "data/ItemDescriber.h"

namespace korv::text {

/// The sentence builder's item descriptions, as the item records ask for them.
class SentenceItemDescriber final : public data::ItemDescriber {
public:
    std::string BasicItemDescription(const data::Item& item) override;
    std::string ContextItemDescription(const data::Item& item) override;
    std::string PersonalityItemDescription(int personalityId) override;

    static SentenceItemDescriber& Shared();
};

}  // namespace korv::text
