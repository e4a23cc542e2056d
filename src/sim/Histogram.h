#pragma once

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace korv::sim {

/// How often each key was seen, remembering the order in which keys first came.
template <class Key>
class Histogram {
public:
    void Add(const Key& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added)
            entries_.emplace_back(key, 0);
        ++entries_[it->second].second;
    }

    /// Most frequent first; ties keep the order of their first occurrence.
    std::vector<std::pair<Key, int>> ByCount() const {
        auto sorted = entries_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        return sorted;
    }

    /// In ascending order of the key.
    std::vector<std::pair<Key, int>> ByKey() const {
        auto sorted = entries_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return sorted;
    }

private:
    std::map<Key, std::size_t> index_;
    std::vector<std::pair<Key, int>> entries_;
};

}  // namespace korv::sim
