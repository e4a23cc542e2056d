#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/InsertionOrderedMap.h"

namespace korv::data {

/// A dictionary that the save holds as two parallel lists, "keys" and "values", the n-th key
/// belonging to the n-th value, in the dictionary's order.
template <class K, class V>
class SerializableDictionary : public InsertionOrderedMap<K, V> {
public:
    std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    /// Replaces the entries by the pairs of the two lists, in list order. Lists of different
    /// lengths, or a repeated key, raise: a save holding them is damaged.
    void SetFromLists(const std::vector<K>& keys, const std::vector<V>& values) {
        this->clear();
        if (keys.size() != values.size())
            throw std::runtime_error("there are " + std::to_string(keys.size()) + " keys and " +
                                     std::to_string(values.size()) +
                                     " values after deserialization. Make sure that both key and value types "
                                     "are serializable.");
        for (std::size_t i = 0; i < keys.size(); ++i)
            this->Add(keys[i], values[i]);
    }

    /// The saved form: "keys", then "values". A visitor that reads replaces the lists, and the
    /// dictionary is rebuilt from them when it returns.
    template <class Visitor>
    void VisitFields(Visitor&& v) {
        std::vector<K> keys = Keys();
        std::vector<V> values = Values();
        v("keys", keys);
        v("values", values);
        SetFromLists(keys, values);
    }
    template <class Visitor>
    void VisitFields(Visitor&& v) const {
        const std::vector<K> keys = Keys();
        const std::vector<V> values = Values();
        v("keys", keys);
        v("values", values);
    }
};

}  // namespace korv::data
