#pragma once

#include <string>

namespace korv::data {

/// A filler article of the journal; its texts come from the localization table by id.
class Article {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }

    std::string ToString() const { return "Article [id=" + std::to_string(id) + "]"; }

    template <class V>
    void VisitFields(V&& v) {
        v("id", id);
    }
    template <class V>
    void VisitFields(V&& v) const {
        v("id", id);
    }

    bool operator==(const Article&) const = default;

private:
    int id = 0;
};

}  // namespace korv::data
