/*
 * Turns named settings into reads and writes of one current preference store. Flags are kept as
 * the integers 1 and 0, volumes are snapped before they are written, and each tutorial tip has its
 * own key from a table. The current store is a process-wide pointer, looked up again at each
 * access, so swapping it redirects the next read or write at once.
 */
#include "storage/OptionsService.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "storage/MemoryPreferenceStore.h"

namespace korv::storage {

using data::TutorialTip;

namespace {

// Indexed by the tip's value. Three keys break the pattern and are stored as they always were.
constexpr std::array<const char*, 12> TIP_KEYS = {
    "HIDE_START_DAY_TIP", "HIDE_MAIN_GAME_TIP", "HIDE_EMPLOYEES_TIP", "HIDE_INVENTORY_TIP",
    "HIDE_PC_SKILLS_TIP", "HIDE_EVENTS_TIP",    "HIDE_SELL_FAKE_TIP", "HIDE_LETS_DEAL_TIP",
    "HIDE_END_DAY_TIP",   "HIDE_RECURRENT_TIP", "HIDE_INFINITE_MODE", "HIDE_LOCK_ITEM",
};

// Returned by reference so that UseStore and the scope class can assign it. The store is not owned
// here; null selects the in-memory fallback.
PreferenceStore*& StoreSlot() {
    static PreferenceStore* store = nullptr;
    return store;
}

// Only a stored 1 counts as true; a 2 would read as false.
bool GetFlag(const char* key, int defaultValue) {
    return OptionsService::Store().GetInt(key, defaultValue) == 1;
}

void SetFlag(const char* key, bool value) {
    OptionsService::Store().SetInt(key, value ? 1 : 0);
}

void SetAllTips(bool hide) {
    for (const auto& entry : data::EnumEntries<TutorialTip>())
        OptionsService::SetTutorialTipHidden(entry.value, hide);
}

}  // namespace

PreferenceStore& OptionsService::Store() {
    // Values written here while no store is installed stay here: UseStore changes the pointer and
    // copies nothing across.
    static MemoryPreferenceStore fallback;
    PreferenceStore* store = StoreSlot();
    return store ? *store : fallback;
}

void OptionsService::UseStore(PreferenceStore* store) {
    StoreSlot() = store;
}

// Also clamps to the range 0 to 1: -0.2 becomes 0 and 1.7 becomes 1, while 0.5 passes unchanged.
float OptionsService::SnapVolume(float value) {
    // Neither end is nearer to a NaN (a slider fed a broken value): it falls back to the default.
    if (std::isnan(value))
        return DEFAULT_VOLUME;
    if (value <= 0.01f)
        return 0.0f;
    if (value >= 0.99f)
        return 1.0f;
    return value;
}

float OptionsService::MusicVolume() {
    // Returned as stored; snapping happens on writing only.
    return Store().GetFloat(MUSIC_VOLUME, DEFAULT_VOLUME);
}

void OptionsService::SetMusicVolume(float value) {
    Store().SetFloat(MUSIC_VOLUME, SnapVolume(value));
}

float OptionsService::EffectsVolume() {
    return Store().GetFloat(FX_VOLUME, DEFAULT_VOLUME);
}

void OptionsService::SetEffectsVolume(float value) {
    Store().SetFloat(FX_VOLUME, SnapVolume(value));
}

bool OptionsService::SkipQueue() {
    return GetFlag(SKIP_QUEUE, 0);
}

void OptionsService::SetSkipQueue(bool value) {
    SetFlag(SKIP_QUEUE, value);
}

bool OptionsService::RateUsDisplayed() {
    return GetFlag(RATE_US_DISPLAYED, 0);
}

void OptionsService::SetRateUsDisplayed(bool value) {
    SetFlag(RATE_US_DISPLAYED, value);
}

bool OptionsService::LoginWithSocialPlatform() {
    // Unlike the other flags, this one is on until it is written.
    return GetFlag(LOGIN_WITH_GPG, 1);
}

void OptionsService::SetLoginWithSocialPlatform(bool value) {
    SetFlag(LOGIN_WITH_GPG, value);
}

bool OptionsService::ShowBetaUpdates() {
    return GetFlag(SHOW_BETA_UPDATES, 0);
}

void OptionsService::SetShowBetaUpdates(bool value) {
    SetFlag(SHOW_BETA_UPDATES, value);
}

std::string OptionsService::LocalizationId() {
    return Store().GetString(LOCALIZATION_ID, "");
}

void OptionsService::SetLocalizationId(const std::string& value) {
    Store().SetString(LOCALIZATION_ID, value);
}

std::optional<bool> OptionsService::AnalyticsConsent() {
    // The setter writes only 0 or 1, so -1 is free to mean "not answered". Any other stored number
    // but 1 reads as a refusal.
    int stored = Store().GetInt(ANALYTICS_CONSENT, -1);
    if (stored == -1)
        return std::nullopt;
    return stored == 1;
}

void OptionsService::SetAnalyticsConsent(std::optional<bool> value) {
    if (!value)
        throw std::invalid_argument("AnalyticsConsent cannot be set to null");
    Store().SetInt(ANALYTICS_CONSENT, *value ? 1 : 0);
}

std::string OptionsService::GetTutorialTipOption(TutorialTip tip) {
    int index = static_cast<int>(tip);
    // An enumeration can carry a number outside its members, which would index past the table; 12
    // keys allow 0 to 11.
    if (index < 0 || index >= static_cast<int>(TIP_KEYS.size()))
        throw std::out_of_range("Tutorial Tip " + data::EnumToString(tip) + " not handled in optionService");
    return TIP_KEYS[index];
}

bool OptionsService::IsTutorialTipHidden(TutorialTip tip) {
    return Store().GetInt(GetTutorialTipOption(tip), 0) == 1;
}

void OptionsService::SetTutorialTipHidden(TutorialTip tip, bool hide) {
    Store().SetInt(GetTutorialTipOption(tip), hide ? 1 : 0);
}

void OptionsService::HideAllTutorialTips() {
    SetAllTips(true);
}

void OptionsService::ShowAllTutorialTips() {
    SetAllTips(false);
}

// Stops at the first visible tip. With some tips hidden and others not, both this and
// AllTutorialTipsAreVisible are false.
bool OptionsService::AllTutorialTipsAreHidden() {
    for (const auto& entry : data::EnumEntries<TutorialTip>())
        if (!IsTutorialTipHidden(entry.value))
            return false;
    return true;
}

bool OptionsService::AllTutorialTipsAreVisible() {
    for (const auto& entry : data::EnumEntries<TutorialTip>())
        if (IsTutorialTipHidden(entry.value))
            return false;
    return true;
}

// The old pointer is saved before the body overwrites the slot. The store must outlive the scope,
// and nested scopes must end in reverse order for the right store to return.
ScopedPreferenceStore::ScopedPreferenceStore(PreferenceStore& store) : previous_(StoreSlot()) {
    StoreSlot() = &store;
}

// Restores what was in place at construction, even if UseStore was called in between.
ScopedPreferenceStore::~ScopedPreferenceStore() {
    StoreSlot() = previous_;
}

}  // namespace korv::storage
