#pragma once

#include <optional>
#include <vector>

#include "data/Article.h"
#include "data/BaseShop.h"

namespace korv::rules {

/// The content queries the journal's generator makes. The content database answers them in the
/// game; tests give fixed rows.
class ArticleContent {
public:
    virtual ~ArticleContent() = default;
    /// Every shop that can be rented, in the content's order.
    virtual std::vector<data::BaseShop> GetAllBaseShop() = 0;
    /// Articles are numbered 1 to the count.
    virtual int CountAllArticle() = 0;
    /// Raises when no article has the id.
    virtual data::Article FindArticle(int id) = 0;
    /// One article of an id drawn from 1 to the count; none for an empty table.
    virtual std::optional<data::Article> FindRandomArticle() = 0;
};

}  // namespace korv::rules
