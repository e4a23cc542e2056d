/*
 * Holds the display language with its table of texts and answers key look-ups from that table. A
 * switch runs through SetLocalization: TakeTable uses the table read ahead or calls LoadTable,
 * BuildTable fills it from the CSV grid, and then the choice is stored and the listeners are told.
 * The language name, the resource reader and the read-ahead slot are statics that exist without an
 * instance, while the table and the listeners belong to the instance. A custom resource reader has
 * to be in place before ReadAhead, because the worker thread reads that slot without a lock.
 */
#include "text/LocalizationService.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "data/Log.h"
#include "storage/OptionsService.h"
#include "storage/PackagedData.h"
#include "text/DeviceLanguage.h"
#include "text/SafetyAction.h"
#include "text/SentenceItemDescriber.h"

namespace korv::text {

using data::Log;
using storage::OptionsService;

namespace {

// The first language in the cycling order is also the fallback, so reordering the list changes the
// fallback too.
constexpr std::string_view FIRST_LANGUAGE = LocalizationService::availableLocalizations[0];

// A function-local static is built on first use, so the name can be asked for before any instance
// exists.
std::string& CurrentLanguage() {
    static std::string language(FIRST_LANGUAGE);
    return language;
}

LocalizationService::ResourceReader& ReaderSlot() {
    static LocalizationService::ResourceReader reader;
    return reader;
}

// The future comes from std::async, so dropping or overwriting an unfinished one waits for its
// thread to end.
struct TableReadAhead {
    std::string language;
    std::future<std::optional<LocalizationService::Table>> table;
};

TableReadAhead& ReadAheadSlot() {
    static TableReadAhead readAhead;
    return readAhead;
}

// An installed reader has the last word: when it returns none, the packaged file is not tried.
std::optional<std::string> ReadResource(const std::string& path) {
    const auto& reader = ReaderSlot();
    return reader ? reader(path) : LocalizationService::ReadPackagedResource(path);
}

// The table's line break stands for the platform's; on this desktop that is a line feed.
constexpr std::string_view LINE_SEPARATOR = "\n";

// Turns each backslash followed by n into one line break; a backslash before any other character,
// or at the end, is kept. The four characters a, backslash, n, b become three. The result never
// outgrows the input, so the reserve suffices.
std::string WithLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += LINE_SEPARATOR;
            // Skips the n, which the break has already replaced.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

const std::string& LocalizationService::Localization() {
    return CurrentLanguage();
}

bool LocalizationService::IsAvailable(std::string_view name) {
    return std::find(availableLocalizations.begin(), availableLocalizations.end(), name) !=
           availableLocalizations.end();
}

int LocalizationService::CurrentLocalizationIndex() {
    auto it = std::find(availableLocalizations.begin(), availableLocalizations.end(), Localization());
    return it == availableLocalizations.end() ? 0 : static_cast<int>(it - availableLocalizations.begin());
}

// The seams go in before Initialize, so they already lead here when the first switch tells its
// listeners.
void LocalizationService::Awake() {
    data::DisplayLanguage::Use(this);
    data::TextLookup::Use(this);
    data::ItemDescriber::Install(&SentenceItemDescriber::Shared());
    Initialize();
}

// The seams hold plain pointers to this object, so they are cleared before it is freed. The base
// call then drops the instance pointer and marks the type destroyed, after which Instance()
// returns nullptr.
void LocalizationService::OnDestroy() {
    data::DisplayLanguage::Use(nullptr);
    data::TextLookup::Use(nullptr);
    data::ItemDescriber::Install(nullptr);
    MonoSingleton::OnDestroy();
}

void LocalizationService::Initialize() {
    SetLocalization(ChosenLanguage());
}

// ReadAhead and Initialize both ask here, which is what makes the table read ahead match the first
// switch. If the stored choice changes in between, TakeTable discards that table and reads the
// right one.
std::string LocalizationService::ChosenLanguage() {
    // A stored choice wins even when it names none of the seven: the setter then falls back to the
    // first language, and no resource path is ever made from such a name.
    std::string stored = OptionsService::LocalizationId();
    if (!stored.empty())
        return stored;
    std::string device = DeviceLanguage::EnglishName();
    return IsAvailable(device) ? device : std::string(FIRST_LANGUAGE);
}

void LocalizationService::ReadAhead() {
    std::string language = ChosenLanguage();
    // The language is picked on the calling thread and copied into the lambda; the worker only
    // reads and parses. With launch::async the work starts on its own thread instead of waiting
    // for get().
    ReadAheadSlot() = {language, std::async(std::launch::async, [language] { return LoadTable(language); })};
}

std::optional<LocalizationService::Table> LocalizationService::TakeTable(const std::string& language) {
    // Moving the entry out uses it up, since a future can be read only once. If it was for another
    // language, leaving this method still waits for that read to finish.
    TableReadAhead readAhead = std::move(ReadAheadSlot());
    ReadAheadSlot() = {};
    if (readAhead.table.valid() && readAhead.language == language)
        return readAhead.table.get();
    return LoadTable(language);
}

// An unknown name such as "Klingon" gives no table, so the language becomes "English", its table
// is loaded and "English" is what gets stored. The argument is not used after the fallback
// assignment, so passing Localization() itself works.
void LocalizationService::SetLocalization(const std::string& name) {
    CurrentLanguage() = name;
    std::optional<Table> table = TakeTable(name);
    if (!table) {
        CurrentLanguage() = FIRST_LANGUAGE;
        table = LoadTable(FIRST_LANGUAGE);
        if (!table) {
            Log::Error("The " + std::string(FIRST_LANGUAGE) +
                       " localization table is missing: every text shows its key");
            // An empty table keeps look-ups working: each key then comes back in its missing-key
            // form.
            table = Table{};
        }
    }
    // The new table and the stored choice are in place before the listeners run, so the texts they
    // fetch are in the new language.
    localizationLibrary_ = std::move(*table);
    OptionsService::SetLocalizationId(CurrentLanguage());
    RaiseChange();
}

void LocalizationService::SetNextLocalization() {
    std::size_t i = CurrentLocalizationIndex();
    // The modulo wraps the end to the start: from Turkish, (6 + 1) % 7 = 0, English.
    SetLocalization(std::string(availableLocalizations[(i + 1) % availableLocalizations.size()]));
}

void LocalizationService::SetPrevLocalization() {
    std::size_t i = CurrentLocalizationIndex();
    std::size_t n = availableLocalizations.size();
    // Adding n first keeps the unsigned index from going below zero: from English, (0 + 7 - 1) % 7
    // = 6, Turkish.
    SetLocalization(std::string(availableLocalizations[(i + n - 1) % n]));
}

std::string LocalizationService::GetTextByKey(std::string_view key) const {
    if (key.empty())
        return EMPTY_KEY_TEXT;
    auto it = localizationLibrary_.texts.find(key);
    if (it == localizationLibrary_.texts.end())
        return MISSING_KEY_PREFIX + std::string(key) + "]";
    // Breaks are made at look-up, so the table itself, and what GetLocalizationKeyValue returns,
    // keeps the raw backslash-n.
    return WithLineBreaks(it->second);
}

bool LocalizationService::HasKey(std::string_view key) const {
    return localizationLibrary_.texts.find(key) != localizationLibrary_.texts.end();
}

// Numbers count up from 1 and are not handed out again after a removal, so a stale number cannot
// remove a newer listener.
int LocalizationService::AddOnChangeLocalization(Listener listener) {
    onChangeLocalization_.emplace_back(nextHandle_, std::move(listener));
    return nextHandle_++;
}

void LocalizationService::RemoveOnChangeLocalization(int handle) {
    std::erase_if(onChangeLocalization_, [&](const auto& entry) { return entry.first == handle; });
}

void LocalizationService::RaiseChange() {
    // A listener may add or remove listeners; the ones present at the switch are told.
    auto listeners = onChangeLocalization_;
    // A listener removed by an earlier one in this round is still called, so whatever it captures
    // must outlive the round.
    for (const auto& [handle, listener] : listeners)
        SafetyAction::SafeInvoke(listener);
}

std::vector<std::string> LocalizationService::GetLocalizations() const {
    return localizationLibrary_.keys;
}

std::vector<std::string> LocalizationService::GetLocalizationKeys() const {
    return GetLocalizationKeyValue().keys;
}

LocalizationService::Table LocalizationService::GetLocalizationKeyValue() const {
    return LoadTable(Localization()).value_or(Table{});
}

// Runs on the worker thread too, so it must not touch the instance or the current language. A
// resource that exists but holds no texts gives an empty table, not none, and so causes no
// fallback to English.
std::optional<LocalizationService::Table> LocalizationService::LoadTable(std::string_view language) {
    if (!IsAvailable(language))
        return std::nullopt;
    std::optional<std::string> text = ReadResource(LOCALIZATION_PATH + std::string(language));
    if (!text)
        return std::nullopt;
    const std::string table = LOCALIZATION_PATH + std::string(language);
    return BuildTable(CSVReader::SplitCsvGrid(*text, [&table](std::size_t line, const std::string& message) {
        Log::Error(table + " line " + std::to_string(line) + ": " + message);
    }));
}

// The grid is indexed column first: grid[0] holds the keys and sets the row count, so every other
// column must be at least as long. For a key whose column 1 is empty and column 2 holds a text,
// the text of column 2 is stored.
LocalizationService::Table LocalizationService::BuildTable(const CSVReader::Grid& grid) {
    Table table;
    if (grid.empty())
        return table;
    std::size_t rows = grid[0].size();
    for (std::size_t y = 1; y < rows; ++y) {
        const std::string& key = grid[0][y];
        if (key.empty())
            continue;
        for (std::size_t x = 1; x < grid.size(); ++x) {
            const std::string& text = grid[x][y];
            if (text.empty())
                continue;
            if (table.texts.contains(key)) {
                Log::Error("Key " + key + " already exist");
                continue;
            }
            table.texts.emplace(key, text);
            // Added only together with a new text, so keys holds each key of texts exactly once.
            table.keys.push_back(key);
        }
    }
    return table;
}

// An empty reader brings back the packaged files.
void LocalizationService::UseResourceReader(ResourceReader reader) {
    ReaderSlot() = std::move(reader);
}

std::optional<std::string> LocalizationService::ReadPackagedResource(const std::string& path) {
    // Binary mode hands the bytes over unchanged. An empty file yields an empty string; only one
    // that cannot be opened yields none.
    std::ifstream in(storage::PackagedData::Folder() / (path + ".csv"), std::ios::binary);
    if (!in)
        return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The installed reader stays, as does the table of a living instance.
void LocalizationService::ResetLanguageForTests() {
    CurrentLanguage() = FIRST_LANGUAGE;
    ReadAheadSlot() = {};
}

}  // namespace korv::text
