#pragma once

#include <string>

namespace korv::storage {

/// The platform's key-value store of the player's settings: integers, floats and texts by key.
/// A key holds one kind of value; reading it as another kind gives the default, as a key never
/// written does. Keeping the values across runs is the store's own business.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
};

}  // namespace korv::storage
