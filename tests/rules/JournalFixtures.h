/*
 * Supplies in-memory versions of the article content and the advertising interface. Tests set the
 * public fields, and the overrides read them at the time of the call. The random pick goes through
 * FindArticle, so both follow the same numbering of articles from 1 to the count.
 */
#pragma once

#include <optional>
#include <stdexcept>
#include <vector>

#include "data/Article.h"
#include "data/BaseShop.h"
#include "data/Utils.h"
#include "rules/ArticleContent.h"
#include "rules/FreeGiftAdvertising.h"

namespace korv::rules::test {

/// Shops and a numbered article table of the test's own.
class FakeArticleContent final : public ArticleContent {
public:
    std::vector<data::BaseShop> shops;
    int articleCount = 0;

    static data::BaseShop Shop(int id, int famePoints) {
        data::BaseShop shop;
        shop.SetId(id);
        shop.SetFamePoints(famePoints);
        return shop;
    }

    std::vector<data::BaseShop> GetAllBaseShop() override { return shops; }
    int CountAllArticle() override { return articleCount; }
    data::Article FindArticle(int id) override {
        // Ids start at 1, so with a count of 0 no id is valid and the lookup throws.
        if (id < 1 || id > articleCount)
            throw std::out_of_range("no article " + std::to_string(id));
        data::Article article;
        article.SetId(id);
        return article;
    }
    // The database's pick: a row number drawn from 1 to the count.
    std::optional<data::Article> FindRandomArticle() override {
        // Checked before the draw, because an empty table has no row number to pick.
        if (articleCount == 0)
            return std::nullopt;
        return FindArticle(data::Utils::getRandomIndexForTable(articleCount));
    }
};

class FakeAdvertising final : public FreeGiftAdvertising {
public:
    // Both start as true, so a test changes just the condition it wants to fail.
    bool shown = true;
    bool ready = true;
    bool FreeGiftRewardedAdsAreShown() const override { return shown; }
    bool IsRewardedAdReady() const override { return ready; }
    bool IsInitialized() const override { return true; }
    bool InternetIsAvailable() const override { return true; }
};

}  // namespace korv::rules::test
