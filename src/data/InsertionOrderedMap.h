#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korv::data {

/// A small map that walks its entries in the order they were first added. The content rows and the
/// statistics rely on that order (the first start step of an encounter, the save's statistics).
template <class K, class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<K, V>;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

    const V* Find(const K& key) const {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    /// Adds a new entry; a key already present is an error, as in the content's own dictionaries.
    V& Add(const K& key, V value) {
        if (Contains(key))
            throw std::invalid_argument("An entry with the same key has already been added.");
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    /// The value of the key, made with its default value at the end when missing.
    V& GetOrAdd(const K& key) {
        if (V* found = Find(key))
            return *found;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    bool operator==(const InsertionOrderedMap&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace korv::data
