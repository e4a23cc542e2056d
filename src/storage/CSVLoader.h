#pragma once

#include <filesystem>
#include <tuple>
#include <vector>

#include "storage/ContentTables.h"
#include "storage/SqliteConnection.h"

namespace korv::storage {

/// The rows read from one source, each with the line it starts on (for the errors of later checks).
template <class T>
struct SourceRows {
    std::vector<T> rows;
    std::vector<int> lines;
};

/// Builds the content database from its eleven CSV sources, one per table. Everything is read and
/// checked before anything is written; any fault stops the import with the file, line and cell
/// (ImportError) and leaves the target file as it was.
class CSVLoader {
public:
    static constexpr const char* BASE_ITEM_CSV_PATH = "BaseItem.csv";
    static constexpr const char* GENERALITY_CSV_PATH = "Generality.csv";
    static constexpr const char* ITEM_CONTEXT_CSV_PATH = "ItemContext.csv";
    static constexpr const char* ITEM_PERSONALITY_CSV_PATH = "ItemPersonality.csv";
    static constexpr const char* BASE_SHOP_CSV_PATH = "BaseShop.csv";
    static constexpr const char* ARTICLE_CSV_PATH = "Article.csv";
    static constexpr const char* DIRECT_EVENT_CSV_PATH = "DirectEvent.csv";
    static constexpr const char* ENCOUNTER_CSV_PATH = "Encounter.csv";
    static constexpr const char* ENCOUNTER_CONDITION_CSV_PATH = "EncounterCondition.csv";
    static constexpr const char* DIALOGUE_CSV_PATH = "Dialogue.csv";
    static constexpr const char* DIALOGUE_CHOICE_CSV_PATH = "DialogueChoice.csv";

    /// The sprite of an item row that names none.
    static constexpr const char* DEFAULT_SPRITENAME = "DummyBox2";

    /// One list per table, in import order (ContentTables).
    using Sources =
        std::tuple<SourceRows<data::BaseItem>, SourceRows<data::Generality>, SourceRows<data::ItemContext>,
                   SourceRows<data::ItemPersonality>, SourceRows<data::BaseShop>, SourceRows<data::Article>,
                   SourceRows<data::DirectEvent>, SourceRows<data::Encounter>,
                   SourceRows<data::EncounterCondition>, SourceRows<data::Dialogue>,
                   SourceRows<data::DialogueChoice>>;

    /// Reads the eleven files of the folder in import order and checks every row and every id
    /// reference. Throws ImportError.
    static Sources ReadAll(const std::filesystem::path& folder);

    /// Inserts every table in import order, each in one bulk insert, logging
    /// "<Table> initialization finished, <n> added!" and at the end "All CSV loaded on database!".
    static void loadAllCSVOnDatabase(SqliteConnection& connection, const Sources& sources);

    /// The whole import: reads and checks the sources, writes a new database to a temporary file
    /// beside the target, closes it and only then moves it over the target.
    static void ImportInto(const std::filesystem::path& folder, const std::filesystem::path& target);
};

}  // namespace korv::storage
