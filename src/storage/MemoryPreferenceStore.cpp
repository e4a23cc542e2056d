/*
 * Keeps settings in a map from key to a variant of int, float or text. The typed getters share one
 * lookup, and each setter stores first and then calls the Changed hook, so an override finds the
 * new value already in the map.
 */
#include "storage/MemoryPreferenceStore.h"

namespace korv::storage {

template <class T>
T MemoryPreferenceStore::Get(const std::string& key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return defaultValue;
    // Null when the key holds another kind: an int 1 read as a float gives the default, not 1.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int MemoryPreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue);
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue);
}

void MemoryPreferenceStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Changed();
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Changed();
}

void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Changed();
}

bool MemoryPreferenceStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

}  // namespace korv::storage
