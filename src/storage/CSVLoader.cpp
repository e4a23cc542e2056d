/*
 * Turns a folder of CSV files into the SQLite content database. ReadAll parses one file per table
 * into typed rows with their line numbers, then checks ids and the links between the story tables;
 * loadAllCSVOnDatabase inserts the rows; ImportInto does both, building a temporary database that
 * is renamed over the target. The checks run before a database is created, so a bad source stops
 * the import with an ImportError and leaves the old database in place. Row reads single cells and
 * Layout says which cell fills which field, so a further table needs its own Layout.
 */
#include "storage/CSVLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <unicode/utf8.h>

#include "data/Log.h"
#include "data/OpenEndedYear.h"
#include "storage/AtomicFile.h"
#include "storage/CsvReader.h"
#include "storage/ImportError.h"

namespace korv::storage {

using data::Log;
namespace fs = std::filesystem;

namespace {

// The same name is opened in the source folder and shown in errors, so the two cannot drift apart.
template <class T>
std::string FileOf() {
    return std::string(TableName<T>::VALUE) + ".csv";
}

// Text of blanks alone becomes empty, which is how a blank cell comes to count as empty in the
// readers below. For " 42 " the first kept index is 1 and the last is 2, so 2 - 1 + 1 = 2
// characters remain.
std::string Trim(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // With both ends given, std::equal also compares the lengths, so "Tru" does not match "True".
    // The casts are needed because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// One line of a source with its cells; the cell numbers here count from 0, as the column layout
// does, and errors show them counted from 1, as a spreadsheet does.
//
// Numbers are read with std::from_chars, which knows no locale: decimal digits with an optional
// minus sign, "." as the decimal point and no group separators, which is how the en-US culture the
// sources are written in reads them.
class Row {
public:
    // Only a reference to the record is kept, so the record must outlive the row; in ReadSource
    // the vector of records does.
    Row(std::string file, const CsvRecord& record) : file_(std::move(file)), record_(record) {}

    int Line() const { return record_.line; }

    ImportError Error(int cell, const std::string& field, const std::string& message) const {
        return ImportError(file_, record_.line, cell + 1, field, message);
    }

    // Must pass before a Layout fills anything, as Text indexes the cells without a check. Extra
    // cells are allowed. With 5 cells where 7 are needed, the error points at cell 6, the first
    // one missing.
    void RequireCells(int count) const {
        int found = static_cast<int>(record_.cells.size());
        if (found < count)
            throw Error(found, "",
                        "expected " + std::to_string(count) + " cells, found " + std::to_string(found));
    }

    // The raw cell, untrimmed; the number, flag and member readers trim their own copy but quote
    // this one in most errors.
    const std::string& Text(int cell) const { return record_.cells[cell].text; }

    int Int(int cell, const std::string& field) const {
        std::string text = Trim(Text(cell));
        int value = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be used up: "12a" and "12.0" stop early, "+5" does not start a
        // number for from_chars, and "3000000000" is out of range for int. Each is an error, not a
        // shortened value.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size())
            throw Error(cell, field, "\"" + Text(cell) + "\" is not a whole number");
        return value;
    }

    // The default stands in for a blank cell only; a malformed number is still an error.
    int IntOr(int cell, const std::string& field, int whenEmpty) const {
        return Trim(Text(cell)).empty() ? whenEmpty : Int(cell, field);
    }

    float Fraction(int cell, const std::string& field) const {
        std::string text = Trim(Text(cell));
        float value = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars also accepts "inf" and "nan", hence the isfinite test. "1,5" fails because
        // reading stops at the comma.
        if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            throw Error(cell, field, "\"" + Text(cell) + "\" is not a number with \".\" as decimal point");
        return value;
    }

    // Case does not matter, so a spreadsheet's "TRUE" is read as well. A blank cell, "1" or "yes"
    // is an error; there is no default for a flag.
    bool Flag(int cell, const std::string& field) const {
        std::string text = Trim(Text(cell));
        if (EqualsIgnoringAsciiCase(text, "True"))
            return true;
        if (EqualsIgnoringAsciiCase(text, "False"))
            return false;
        throw Error(cell, field, "\"" + Text(cell) + "\" is not a flag (True or False)");
    }

    /// The member of exactly this name; an empty cell is `whenEmpty`, or an error without one.
    template <class E>
    E Member(int cell, const std::string& field, std::optional<E> whenEmpty = std::nullopt) const {
        std::string text = Trim(Text(cell));
        std::string type(data::EnumTypeName<E>());
        // Only a blank cell can take the default. A misspelt name is an error even where a default
        // is given, so it cannot turn into NONE unnoticed.
        if (text.empty()) {
            if (whenEmpty)
                return *whenEmpty;
            throw Error(cell, field, "empty cell: a member name of " + type + " is needed");
        }
        if (auto value = data::EnumParse<E>(text))
            return *value;
        throw Error(cell, field, "\"" + text + "\" is no member of " + type);
    }

private:
    std::string file_;
    const CsvRecord& record_;
};

// The column layout of each source: how many cells a line needs, and which cell fills which field.
// Cells not named here are notes for the content's authors.
template <class T>
struct Layout;

// CELLS must be greater than the highest cell number that Fill reads, since RequireCells checks
// against it and nothing does later. Cell 1 is not read here.
template <>
struct Layout<data::BaseItem> {
    static constexpr int CELLS = 7;
    static void Fill(const Row& row, data::BaseItem& item) {
        item.SetId(row.Int(0, "id"));
        item.SetPrice(row.Int(2, "price"));
        item.SetRarity(row.Member<data::Rarity>(3, "rarity"));
        item.SetYearMin(row.Int(4, "yearMin"));
        // A blank last year means that the item has no end; the stored value is the open-ended
        // year itself.
        item.SetYearMax(row.IntOr(5, "yearMax", data::OpenEndedYear::YEAR));
        std::string sprite = Trim(row.Text(6));
        // A missing sprite does not stop the import: it is logged and the default name is stored.
        // The message uses the item's id, so SetId has to come earlier.
        if (sprite.empty()) {
            Log::Error("Item with id " + std::to_string(item.Id()) + " has no spritename!");
            sprite = CSVLoader::DEFAULT_SPRITENAME;
        }
        item.SetSpriteName(sprite);
    }
};

// Both names are stored as the cell holds them, without trimming and with no check for blanks.
template <>
struct Layout<data::Generality> {
    static constexpr int CELLS = 4;
    static void Fill(const Row& row, data::Generality& generality) {
        generality.SetId(row.Int(0, "id"));
        generality.SetName(row.Text(1));
        generality.SetSurname(row.Text(2));
        generality.SetSex(row.Member<data::Sex>(3, "sex"));
    }
};

// Shared by item contexts and item personalities, whose files have the same columns; a change here
// moves both. Cell 1 is not read.
template <class T>
struct ModifierLayout {
    static constexpr int CELLS = 6;
    static void Fill(const Row& row, T& modifier) {
        modifier.SetId(row.Int(0, "id"));
        modifier.SetPriceModifier(row.Fraction(2, "priceModifier"));
        modifier.SetRarity(row.Member<data::Rarity>(3, "rarity"));
        modifier.SetYearMin(row.Int(4, "yearMin"));
        modifier.SetYearMax(row.IntOr(5, "yearMax", data::OpenEndedYear::YEAR));
    }
};

// The empty specialisations inherit CELLS and Fill, which is all that ReadSource asks of a Layout.
template <>
struct Layout<data::ItemContext> : ModifierLayout<data::ItemContext> {};
template <>
struct Layout<data::ItemPersonality> : ModifierLayout<data::ItemPersonality> {};

// Cell 1 is not read. Unlike an item's, a blank sprite name is stored as it is, without a log line
// or a default.
template <>
struct Layout<data::BaseShop> {
    static constexpr int CELLS = 10;
    static void Fill(const Row& row, data::BaseShop& shop) {
        shop.SetId(row.Int(0, "id"));
        shop.SetFamePoints(row.Int(2, "famePoints"));
        shop.SetInventorySize(row.Int(3, "inventorySize"));
        shop.SetWorkingLocations(row.Int(4, "workingLocations"));
        shop.SetMaximumQueueSize(row.Int(5, "maximumQueueSize"));
        shop.SetPosition(row.Member<data::Position>(6, "position"));
        shop.SetPrice(row.Int(7, "price"));
        shop.SetWeeklyPrice(row.Int(8, "weeklyPrice"));
        shop.SetSpriteName(row.Text(9));
    }
};

// Only the id is taken from the file; CheckArticleIds later demands that the ids have no gaps.
template <>
struct Layout<data::Article> {
    static constexpr int CELLS = 1;
    static void Fill(const Row& row, data::Article& article) { article.SetId(row.Int(0, "id")); }
};

// Cells 1 and 2 are not read. A blank condition becomes NONE, but a blank effect is an error,
// because Member gets no default for it.
template <>
struct Layout<data::DirectEvent> {
    static constexpr int CELLS = 11;
    static void Fill(const Row& row, data::DirectEvent& event) {
        event.SetId(row.Int(0, "id"));
        event.SetPositive(row.Flag(3, "positive"));
        event.SetCondition(row.Member<data::EventCondition>(4, "condition", data::EventCondition::NONE));
        event.SetInWindow(row.Flag(5, "inWindow"));
        event.SetEffect(row.Member<data::EventEffect>(6, "effect"));
        event.SetFrequency(row.Int(7, "frequency"));
        event.SetValueMin(row.Int(8, "valueMin"));
        event.SetValueMax(row.Int(9, "valueMax"));
        event.SetLife(row.Int(10, "life"));
    }
};

// The description and the item key are taken as text and may be blank; the NPC must be a member
// name.
template <>
struct Layout<data::Encounter> {
    static constexpr int CELLS = 6;
    static void Fill(const Row& row, data::Encounter& encounter) {
        encounter.SetId(row.Int(0, "id"));
        encounter.SetDescription(row.Text(1));
        encounter.SetHasPriority(row.Flag(2, "hasPriority"));
        encounter.SetFrequency(row.Int(3, "frequency"));
        encounter.SetNpcKey(row.Member<data::EncounterNPC>(4, "npcKey"));
        encounter.SetItemKey(row.Text(5));
    }
};

// The value stays text whatever the key is. CheckStory later looks up the encounter and refuses a
// second condition with the same key.
template <>
struct Layout<data::EncounterCondition> {
    static constexpr int CELLS = 4;
    static void Fill(const Row& row, data::EncounterCondition& condition) {
        condition.SetId(row.Int(0, "id"));
        condition.SetEncounterId(row.Int(1, "encounterId"));
        condition.SetKey(row.Member<data::EncounterConditionKey>(2, "key"));
        condition.SetValue(row.Text(3));
    }
};

// CheckStory names some of these columns by number, counted from 1: encounterId is cell 1 here and
// 2 there, isStart 3 here and 4 there. Moving a column means changing both places.
template <>
struct Layout<data::Dialogue> {
    static constexpr int CELLS = 5;
    static void Fill(const Row& row, data::Dialogue& dialogue) {
        dialogue.SetId(row.Int(0, "id"));
        dialogue.SetEncounterId(row.Int(1, "encounterId"));
        dialogue.SetDescription(row.Text(2));
        dialogue.SetIsStart(row.Flag(3, "isStart"));
        dialogue.SetBaloonTextKey(row.Text(4));
    }
};

// A blank condition or effect key becomes NONE, and a blank next dialogue becomes the final id
// that ends the encounter. The condition and effect values are stored as text even when their key
// is NONE.
template <>
struct Layout<data::DialogueChoice> {
    static constexpr int CELLS = 9;
    static void Fill(const Row& row, data::DialogueChoice& choice) {
        using ConditionKey = data::DialogueChoiceConditionKey;
        using EffectKey = data::DialogueChoiceEffectKey;
        choice.SetId(row.Int(0, "id"));
        choice.SetDialogueId(row.Int(1, "dialogueId"));
        choice.SetButtonOrder(row.Int(2, "buttonOrder"));
        choice.SetTextKey(row.Text(3));
        choice.SetConditionKey(row.Member<ConditionKey>(4, "conditionKey", ConditionKey::NONE));
        choice.SetConditionValue(row.Text(5));
        choice.SetEffectKey(row.Member<EffectKey>(6, "effectKey", EffectKey::NONE));
        choice.SetEffectValue(row.Text(7));
        choice.SetNextDialogueId(
            row.IntOr(8, "nextDialogueId", data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID));
    }
};

std::string ReadFile(const fs::path& path, const std::string& file) {
    std::error_code ec;
    // The error_code form makes an unreachable path end in this ImportError instead of a
    // filesystem exception.
    if (!fs::is_regular_file(path, ec))
        throw ImportError(file, 0, 0, "", "the file is missing");
    // Opened as binary so that the parser gets the bytes of the file unchanged, line breaks
    // included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Copying an empty file sets the fail bit on the output stream, not on the input, so it passes
    // here and ends in the error about missing rows.
    if (!in || in.bad())
        throw ImportError(file, 0, 0, "", "the file cannot be read");
    return text.str();
}

// A spreadsheet saving "Unicode text" writes UTF-16: a byte order mark, or ASCII with every other
// byte zero.
bool LooksLikeUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        return true;
    // True when exactly one of the first two bytes is zero: "id" in UTF-16 starts with 'i' and 0,
    // or with 0 and 'i', by byte order. Two zero bytes do not count as UTF-16.
    return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}

bool IsControl(UChar32 c) {
    bool lineBreakOrTab = c == '\n' || c == '\r' || c == '\t';
    // Covers the controls below 0x20, then DEL and the range up to 0x9F. The three exceptions are
    // needed because a quoted cell may hold line breaks and tabs.
    return !lineBreakOrTab && (c < 0x20 || (c >= 0x7F && c <= 0x9F));
}

std::string CodePoint(UChar32 c) {
    char text[16];
    // At least four hex digits: the value 7 gives "U+0007".
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// Every cell is UTF-8 text whose only control characters are line breaks and tabs.
void CheckText(const std::string& file, const CsvRecord& record) {
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        const std::string& text = record.cells[i].text;
        const auto length = static_cast<int32_t>(text.size());
        // The loop header has no step because U8_NEXT moves `at` past the bytes it reads, for
        // example by 2 for "é". It sets c below zero when the bytes are not well-formed UTF-8.
        for (int32_t at = 0; at < length;) {
            UChar32 c = 0;
            U8_NEXT(text.data(), at, length, c);
            const int cell = static_cast<int>(i) + 1;
            if (c < 0)
                throw ImportError(file, record.line, cell, "", "not UTF-8: save the file as UTF-8");
            if (IsControl(c))
                throw ImportError(file, record.line, cell, "", "holds the control character " + CodePoint(c));
        }
    }
}

template <class T>
SourceRows<T> ReadSource(const fs::path& folder) {
    const std::string file = FileOf<T>();
    const std::string text = ReadFile(folder / file, file);
    // Tested before parsing, so that the author is told how to save the file and does not get a
    // syntax error caused by the zero bytes.
    if (LooksLikeUtf16(text))
        throw ImportError(file, 0, 0, "", "the file is UTF-16: save it as UTF-8");
    std::vector<CsvRecord> records;
    try {
        records = CsvReader::Parse(text);
    } catch (const CsvSyntaxError& e) {
        // The parser sees only the text, so the file name is added here.
        throw ImportError(file, e.Line(), e.Cell(), "", e.what());
    }
    // The header and the cells that no Layout reads are checked as well.
    for (const CsvRecord& record : records)
        CheckText(file, record);
    if (records.size() < 2)
        throw ImportError(file, records.empty() ? 0 : 1, 0, "", "no rows after the header line");
    SourceRows<T> source;
    // Starts after the header, whose names are not compared with anything: columns count by
    // position only.
    for (std::size_t i = 1; i < records.size(); ++i) {
        Row row(file, records[i]);
        row.RequireCells(Layout<T>::CELLS);
        // The braces give a field without a cell a defined starting value.
        T record{};
        Layout<T>::Fill(row, record);
        // Rows and lines grow together, so one index serves both; ErrorAt relies on that to find
        // the line of a row.
        source.rows.push_back(std::move(record));
        source.lines.push_back(row.Line());
    }
    return source;
}

// The cell is counted from 1 here already, unlike in Row::Error, which adds 1 itself.
template <class T>
ImportError ErrorAt(const SourceRows<T>& source, std::size_t index, int cell, const std::string& field,
                    const std::string& message) {
    return ImportError(FileOf<T>(), source.lines[index], cell, field, message);
}

// Where each id of a table is: its row index.
template <class T>
std::map<int, std::size_t> IndexById(const SourceRows<T>& source) {
    std::map<int, std::size_t> index;
    for (std::size_t i = 0; i < source.rows.size(); ++i) {
        // emplace leaves the first row in place when an id comes twice, so the error stands on the
        // later row and names the line of the earlier one. Building the index is therefore also
        // the test for duplicates.
        auto [it, added] = index.emplace(source.rows[i].Id(), i);
        if (!added)
            throw ErrorAt(source, i, 1, "id",
                          "id " + std::to_string(source.rows[i].Id()) + " is already used on line " +
                              std::to_string(source.lines[it->second]));
    }
    return index;
}

// Needs ids that IndexById has found to be unique: as many different ids as rows, all from 1 to
// that number, leave no gap. With ids 1, 2 and 4 the count is 3, the first missing id is 3, and
// the row with 4 is reported.
void CheckArticleIds(const SourceRows<data::Article>& articles, const std::map<int, std::size_t>& byId) {
    const int count = static_cast<int>(articles.rows.size());
    int missing = 1;
    while (byId.contains(missing))
        ++missing;
    for (std::size_t i = 0; i < articles.rows.size(); ++i) {
        int id = articles.rows[i].Id();
        if (id < 1 || id > count)
            throw ErrorAt(articles, i, 1, "id",
                          "article ids must run from 1 to " + std::to_string(count) + " without gaps; " +
                              std::to_string(missing) + " is missing");
    }
}

// Checks the links from conditions and dialogues to encounters, and from choices to dialogues. It
// stops at the first fault. The literal cell numbers in its errors must follow the Layouts.
void CheckStory(const CSVLoader::Sources& sources) {
    const auto& encounters = std::get<SourceRows<data::Encounter>>(sources);
    const auto& conditions = std::get<SourceRows<data::EncounterCondition>>(sources);
    const auto& dialogues = std::get<SourceRows<data::Dialogue>>(sources);
    const auto& choices = std::get<SourceRows<data::DialogueChoice>>(sources);
    const auto encounterById = IndexById(encounters);
    const auto dialogueById = IndexById(dialogues);

    // Holds the line of the first condition for each pair of encounter and key, so that a repeated
    // pair can point back to it.
    std::map<std::pair<int, data::EncounterConditionKey>, int> keyLine;
    for (std::size_t i = 0; i < conditions.rows.size(); ++i) {
        const auto& condition = conditions.rows[i];
        if (!encounterById.contains(condition.EncounterId()))
            throw ErrorAt(conditions, i, 2, "encounterId",
                          "no encounter has id " + std::to_string(condition.EncounterId()));
        auto [it, added] =
            keyLine.emplace(std::pair{condition.EncounterId(), condition.Key()}, conditions.lines[i]);
        if (!added)
            throw ErrorAt(conditions, i, 3, "key",
                          "encounter " + std::to_string(condition.EncounterId()) + " already has a " +
                              std::string(data::EnumName(condition.Key())) + " condition on line " +
                              std::to_string(it->second));
    }

    // This map refuses a second start dialogue; the loop after it finds encounters without any.
    // Together they leave exactly one start for each encounter.
    std::map<int, int> startLine;
    for (std::size_t i = 0; i < dialogues.rows.size(); ++i) {
        const auto& dialogue = dialogues.rows[i];
        if (!encounterById.contains(dialogue.EncounterId()))
            throw ErrorAt(dialogues, i, 2, "encounterId",
                          "no encounter has id " + std::to_string(dialogue.EncounterId()));
        // Comes after the encounter check, so a dialogue that is not a start still needs an
        // encounter that exists.
        if (!dialogue.IsStart())
            continue;
        auto [it, added] = startLine.emplace(dialogue.EncounterId(), dialogues.lines[i]);
        if (!added)
            throw ErrorAt(dialogues, i, 4, "isStart",
                          "encounter " + std::to_string(dialogue.EncounterId()) +
                              " already has a start dialogue on line " + std::to_string(it->second));
    }
    // Can only run once all dialogues have been seen, because a start may stand on any line.
    for (std::size_t i = 0; i < encounters.rows.size(); ++i)
        if (!startLine.contains(encounters.rows[i].Id()))
            throw ErrorAt(encounters, i, 1, "id",
                          "encounter " + std::to_string(encounters.rows[i].Id()) + " has no start dialogue");

    for (std::size_t i = 0; i < choices.rows.size(); ++i) {
        const auto& choice = choices.rows[i];
        auto own = dialogueById.find(choice.DialogueId());
        if (own == dialogueById.end())
            throw ErrorAt(choices, i, 2, "dialogueId",
                          "no dialogue has id " + std::to_string(choice.DialogueId()));
        int next = choice.NextDialogueId();
        // The final id marks the end of the encounter and is no dialogue, so it must not be looked
        // up.
        if (next == data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID)
            continue;
        // A choice does not store its encounter; it is found through the dialogue it belongs to.
        // If that dialogue is in encounter 3 and the next one, 25, is in encounter 4, the choice
        // is refused: a conversation may not cross into another encounter.
        int encounterId = dialogues.rows[own->second].EncounterId();
        auto target = dialogueById.find(next);
        if (target == dialogueById.end() || dialogues.rows[target->second].EncounterId() != encounterId)
            throw ErrorAt(choices, i, 9, "nextDialogueId",
                          "encounter " + std::to_string(encounterId) + " has no dialogue " +
                              std::to_string(next) + " (-1 or empty ends the encounter)");
    }
}

// Lets the compiler find T from the tuple element, so that ReadAll can go over the whole tuple in
// one expression.
template <class T>
void ReadSourceInto(const fs::path& folder, SourceRows<T>& source) {
    source = ReadSource<T>(folder);
}

template <class T>
void LoadTable(SqliteConnection& connection, const SourceRows<T>& source) {
    int added = TableMapping<T>::InsertAll(connection, source.rows);
    Log::Info(std::string(TableName<T>::VALUE) + " initialization finished, " + std::to_string(added) +
              " added!");
}

// Kept on while the import runs, so that no record resolves an open year of 3000 on the way.
class GeneratingDatabase {
public:
    // The earlier value is remembered, not assumed to be false, so one guard inside another does
    // not switch the mode off too soon. The destructor restores it when an exception ends the
    // import as well.
    GeneratingDatabase() : previous_(data::OpenEndedYear::IsGeneratingDatabase()) {
        data::OpenEndedYear::SetGeneratingDatabase(true);
    }
    ~GeneratingDatabase() { data::OpenEndedYear::SetGeneratingDatabase(previous_); }

private:
    bool previous_;
};

}  // namespace

CSVLoader::Sources CSVLoader::ReadAll(const fs::path& folder) {
    GeneratingDatabase generating;
    Sources sources;
    // The comma fold reads the files one after another in the order of the tuple; the first bad
    // file throws and the later ones are not read.
    std::apply([&](auto&... source) { (ReadSourceInto(folder, source), ...); }, sources);
    // Run for the duplicate test alone; the indexes are thrown away.
    std::apply([](const auto&... source) { (IndexById(source), ...); }, sources);
    const auto& articles = std::get<SourceRows<data::Article>>(sources);
    // Has to follow the duplicate test, because the check for gaps counts on unique ids.
    CheckArticleIds(articles, IndexById(articles));
    CheckStory(sources);
    return sources;
}

// Makes no checks of its own, so it expects sources that came through ReadAll and a connection
// whose tables already exist.
void CSVLoader::loadAllCSVOnDatabase(SqliteConnection& connection, const Sources& sources) {
    GeneratingDatabase generating;
    // Tables are filled in the order of the tuple, one complete table after another.
    std::apply([&](const auto&... source) { (LoadTable(connection, source), ...); }, sources);
    Log::Info("All CSV loaded on database!");
}

void CSVLoader::ImportInto(const fs::path& folder, const fs::path& target) {
    // Read and checked in full before anything is written, so a faulty source leaves neither a
    // folder nor a temporary file behind.
    Sources sources = ReadAll(folder);
    // A bare file name has an empty parent path, which create_directories and the folder sync
    // could not use; "." stands for it.
    fs::path directory = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    fs::create_directories(directory);
    const fs::path finalTarget = directory / target.filename();
    AtomicFile::RemoveStaleTemporaries(finalTarget);
    // Beside the target and so on the same file system, which the rename below needs.
    fs::path temp = AtomicFile::TemporaryFor(finalTarget);
    try {
        {
            SqliteConnection connection(temp, SqliteConnection::OpenMode::Create);
            // The schema must exist before the rows go in.
            CreateContentSchema(connection);
            loadAllCSVOnDatabase(connection, sources);
        }  // closed here, before the file is moved
        // Puts the finished database in the place of an existing one in a single step.
        fs::rename(temp, target);
        AtomicFile::SyncFolder(directory);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        // SQLite may leave its journal beside the database when the work is cut short, and the
        // removal of the temporary file does not cover it. Errors are ignored here so that the
        // first exception is the one that goes on. If only the folder sync failed, the file has
        // already been renamed and there is nothing to remove.
        fs::remove(fs::path(temp.string() + "-journal"), ignored);
        throw;
    }
}

}  // namespace korv::storage
