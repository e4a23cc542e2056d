#pragma once

#include <optional>
#include <string>

#include "data/TutorialTip.h"
#include "storage/PreferenceStore.h"

namespace korv::storage {

/// The player's settings between runs. Holds nothing itself: every read and write goes straight to
/// the preference store, which is the only place that keeps them.
class OptionsService {
public:
    static constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
    static constexpr const char* FX_VOLUME = "FX_VOLUME";
    static constexpr const char* SKIP_QUEUE = "SKIP_QUEUE";
    static constexpr const char* RATE_US_DISPLAYED = "RATE_US_DISPLAYED";
    static constexpr const char* LOGIN_WITH_GPG = "LOGIN_WITH_GPG";
    static constexpr const char* SHOW_BETA_UPDATES = "SHOW_BETA_UPDATES";
    static constexpr const char* LOCALIZATION_ID = "LOCALIZATION_ID";
    static constexpr const char* ANALYTICS_CONSENT = "ANALYTICS_CONSENT";

    static constexpr float DEFAULT_VOLUME = 0.5f;

    static float MusicVolume();
    /// Stored snapped: at or below 0.01 becomes 0, at or above 0.99 becomes 1, NaN the default.
    static void SetMusicVolume(float value);
    static float EffectsVolume();
    static void SetEffectsVolume(float value);

    static bool SkipQueue();
    static void SetSkipQueue(bool value);
    static bool RateUsDisplayed();
    static void SetRateUsDisplayed(bool value);
    static bool LoginWithSocialPlatform();
    static void SetLoginWithSocialPlatform(bool value);
    static bool ShowBetaUpdates();
    static void SetShowBetaUpdates(bool value);

    /// The chosen language's name; empty while none was chosen.
    static std::string LocalizationId();
    static void SetLocalizationId(const std::string& value);

    /// None while the player has not answered.
    static std::optional<bool> AnalyticsConsent();
    /// Throws std::invalid_argument for none, without touching the store.
    static void SetAnalyticsConsent(std::optional<bool> value);

    /// Throw std::out_of_range for a value that names no tip.
    static bool IsTutorialTipHidden(data::TutorialTip tip);
    static void SetTutorialTipHidden(data::TutorialTip tip, bool hide);
    static void HideAllTutorialTips();
    static void ShowAllTutorialTips();
    static bool AllTutorialTipsAreHidden();
    static bool AllTutorialTipsAreVisible();
    static std::string GetTutorialTipOption(data::TutorialTip tip);

    static float SnapVolume(float value);

    /// The store every setting goes to; an in-memory one until the game installs its file.
    static PreferenceStore& Store();
    /// nullptr puts the in-memory store back.
    static void UseStore(PreferenceStore* store);
};

/// Puts a store in place for a scope: the game's file for the whole run, or a test's store.
class ScopedPreferenceStore {
public:
    explicit ScopedPreferenceStore(PreferenceStore& store);
    ~ScopedPreferenceStore();
    ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
    ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

private:
    PreferenceStore* previous_;
};

}  // namespace korv::storage
