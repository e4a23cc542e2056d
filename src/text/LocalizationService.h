#pragma once

#include <array>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/DisplayLanguage.h"
#include "data/TextLookup.h"
#include "text/CSVReader.h"
#include "text/MonoSingleton.h"

namespace korv::text {

/// The current display language and its table of texts by key. Made on first use (or found in the
/// scene), it lives for the whole run; the choice is kept in the preferences. While it lives, the
/// records and utilities below find the display language, their texts and the item describer here.
class LocalizationService final : public MonoSingleton<LocalizationService>,
                                  public data::DisplayLanguageSource,
                                  public data::TextSource {
public:
    static constexpr const char* TYPE_NAME = "LocalizationService";
    static constexpr const char* LOCALIZATION_PATH = "Localization/";
    static constexpr const char* EMPTY_KEY_TEXT = "[EMPTY]";
    static constexpr const char* MISSING_KEY_PREFIX = "[ERROR KEY ";
    /// The languages in their cycling order, by the English names the whole game uses.
    static constexpr std::array<std::string_view, 7> availableLocalizations = {
        "English", "Italian", "Spanish", "German", "French", "Portuguese", "Turkish"};

    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    /// Texts by key, and the keys in the order the table first gave them.
    struct Table {
        std::unordered_map<std::string, std::string, StringHash, std::equal_to<>> texts;
        std::vector<std::string> keys;
    };

    using Listener = std::function<void()>;
    /// Reads a packaged text resource by its path ("Localization/Italian"); none when it does not exist.
    using ResourceReader = std::function<std::optional<std::string>(const std::string& path)>;

    /// Installs the seams of the layers below, then picks the language.
    void Awake() override;
    /// Takes the seams back.
    void OnDestroy() override;
    std::string CurrentLanguageName() const override { return Localization(); }
    std::string GetText(std::string_view key) const override { return GetTextByKey(key); }
    /// Picks the stored language, else the device's when it is one of the seven, else English.
    void Initialize();
    /// Starts reading the table of the language Initialize will pick on a thread, so that the first
    /// scene finds it read; the switch to that language takes it instead of reading it again.
    static void ReadAhead();

    /// The current language's name; "English" until one was chosen.
    static const std::string& Localization();
    /// Switches language: loads its table (English when the name is none of the seven or its table is
    /// missing), stores the choice in the preferences and tells the listeners.
    void SetLocalization(const std::string& name);
    void SetNextLocalization();
    void SetPrevLocalization();
    /// The current language's position among the seven; 0 when it is none of them.
    static int CurrentLocalizationIndex();
    static bool IsAvailable(std::string_view name);

    /// The text in the current language, with each backslash-n made a line break; "[EMPTY]" for an
    /// empty key, "[ERROR KEY key]" for a key the table does not hold.
    std::string GetTextByKey(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    /// Listeners run in the order they were added, inside the switch; the number removes one again.
    int AddOnChangeLocalization(Listener listener);
    void RemoveOnChangeLocalization(int handle);

    /// Development tools: the keys of the current table; the current language's table read afresh.
    std::vector<std::string> GetLocalizations() const;
    std::vector<std::string> GetLocalizationKeys() const;
    Table GetLocalizationKeyValue() const;

    /// The table of a language read from its resource; none when the name is none of the seven or
    /// its resource does not exist.
    static std::optional<Table> LoadTable(std::string_view language);
    /// Row 0 is the header; each later row with a key stores its first non-empty text. Every further
    /// text for the same key logs "Key {key} already exist" and is dropped.
    static Table BuildTable(const CSVReader::Grid& grid);

    static void UseResourceReader(ResourceReader reader);
    /// Reads "<packaged folder>/<path>.csv".
    static std::optional<std::string> ReadPackagedResource(const std::string& path);
    /// Sets the static current language back to "English"; for tests.
    static void ResetLanguageForTests();

private:
    static std::string ChosenLanguage();
    /// The table read ahead when it is this language's, else the table read now.
    static std::optional<Table> TakeTable(const std::string& language);
    void RaiseChange();

    Table localizationLibrary_;
    std::vector<std::pair<int, Listener>> onChangeLocalization_;
    int nextHandle_ = 1;
};

}  // namespace korv::text
