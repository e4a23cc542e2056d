#pragma once

#include <map>
#include <string>
#include <variant>

#include "storage/PreferenceStore.h"

namespace korv::storage {

/// A store that lives only as long as the object: the default until the game installs its file,
/// and the store of the tests.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(const std::string& key, int defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;

    const std::map<std::string, Value>& Values() const { return values_; }

protected:
    /// Called after every change; the file store writes itself here.
    virtual void Changed() {}
    void Replace(std::map<std::string, Value> values) { values_ = std::move(values); }

private:
    template <class T>
    T Get(const std::string& key, T defaultValue) const;

    std::map<std::string, Value> values_;
};

}  // namespace korv::storage
