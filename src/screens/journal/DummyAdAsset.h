/*
 * Keeps its own copy of an article and plugs into JournalAd by overriding the hook that opens the
 * window.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/Article.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// A filler article: its window tells the article; never answered.
class DummyAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "DummyAdAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::Article& record);
    // Refers to the member itself, so the reference must not outlive this ad.
    const data::Article& DummyAd() const { return dummyAd; }

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    std::string dummyAdWindowPrefab;
    data::Article dummyAd;
};

}  // namespace korv::screens::journal
