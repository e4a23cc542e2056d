#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Article.h"
#include "data/BaseItem.h"
#include "data/BaseShop.h"
#include "data/DirectEvent.h"
#include "data/Encounter.h"
#include "data/EventCondition.h"
#include "data/Generality.h"
#include "data/ItemContext.h"
#include "data/ItemPersonality.h"
#include "data/Rarity.h"
#include "data/Sex.h"

namespace korv::storage {

class SqliteConnection;

/// The game's content: a working copy of the packaged database in the data folder, one connection
/// to it for the whole run, the shops, encounters and names held in memory, and every content query.
///
/// Queries by id raise NoRowError when no row matches. Random picks give none when there is no row.
/// Queries that read the database raise DatabaseError when the service has no connection (the
/// start-up failed: see IsConnected); the cached ones then give empty lists and none.
class DataService {
public:
    static constexpr const char* DB_FILENAME = "korvastelle.db";
    static constexpr std::array<int, 2> XMAS_ITEM_ID_LIST{313, 314};
    static constexpr std::array<int, 3> EASTER_ITEM_ID_LIST{346, 347, 348};
    static constexpr std::array<int, 3> SUMMER_ITEM_ID_LIST{379, 380, 381};
    static constexpr std::array<int, 3> HALLOWEEN_ITEM_ID_LIST{382, 383, 384};

    /// The packaged database: the packaged data folder joined with DB_FILENAME.
    static std::filesystem::path INTERNAL_DB_PATH();

    /// The start-up: the packaged file is copied into the data folder when the copy there is missing
    /// or differs by MD5; then the copy is opened (never created) and its tables are checked, and the
    /// caches are built. A failure is logged and reported ("INIT_DB1" packaged file unreadable,
    /// "INIT_DB2" copy not written, "CONN_DB" copy not opened or not a content database). When the
    /// copy cannot be made or opened (a read-only or full data folder) the packaged file itself is
    /// opened read only; when that fails too the service has no connection and empty caches.
    DataService();
    ~DataService();
    DataService(const DataService&) = delete;
    DataService& operator=(const DataService&) = delete;

    /// Whether the start-up opened the database; without it the game cannot go on.
    bool IsConnected() const { return connection_ != nullptr; }
    /// Whether the game runs on the packaged file because the data folder took no working copy.
    bool IsReadOnly() const { return readOnly_; }

    std::vector<data::BaseItem> FindAllBaseItem() const;
    data::BaseItem FindBaseItem(int id) const;
    std::vector<data::BaseItem> FindAllBaseItemByRarity(data::Rarity rarity) const;
    /// A uniform pick among the rows of the rarity, less the items of every holiday that is off.
    std::optional<data::BaseItem> FindRandomBaseItemOfRarity(data::Rarity rarity, bool christmas, bool easter,
                                                             bool summer, bool halloween) const;

    std::vector<data::ItemContext> GetAllItemContext() const;
    std::vector<data::ItemPersonality> GetAllItemPersonality() const;
    data::ItemContext FindItemContext(int id) const;
    data::ItemPersonality FindItemPersonality(int id) const;
    std::vector<data::ItemContext> FindAllItemContextByRarity(data::Rarity rarity) const;
    std::vector<data::ItemPersonality> FindAllItemPersonalityByRarity(data::Rarity rarity) const;
    /// Rows whose stored years overlap yearMin to yearMax, bounds included; a stored 3000 is open.
    std::vector<data::ItemContext> FindAllItemContextByRarityForYearRange(data::Rarity rarity, int yearMin,
                                                                          int yearMax) const;
    std::optional<data::ItemContext> FindRandomContextOfRarity(data::Rarity rarity, int yearMin,
                                                               int yearMax) const;
    /// Rows whose stored YearMax is at least yearMin; YearMin is not tested.
    std::vector<data::ItemPersonality> FindAllItemPersonalityByRarityForYearMin(data::Rarity rarity,
                                                                                int yearMin) const;
    std::optional<data::ItemPersonality> FindRandomPersonalityOfRarity(data::Rarity rarity,
                                                                       int yearMin) const;

    /// A new list of the cached shops, in stored order; the shops themselves are shared.
    std::vector<std::shared_ptr<const data::BaseShop>> GetAllBaseShop() const;
    std::shared_ptr<const data::BaseShop> FindBaseShop(int id) const;

    data::Article FindArticle(int id) const;
    int CountAllArticle() const;
    /// The article of an id drawn from 1 to the count; none, with an error logged, for an empty table.
    std::optional<data::Article> FindRandomArticle() const;

    std::vector<data::DirectEvent> FindAllDirectEvent() const;
    data::DirectEvent FindDirectEvent(int id) const;
    /// A pick weighted by Frequency, in stored order, among the rows of that sign and place whose
    /// condition is in the list.
    std::optional<data::DirectEvent> FindRandomDirectEvent(
        const std::vector<data::EventCondition>& conditions, bool isPositive, bool inWindow) const;

    /// A new list of the cached encounters with their conditions, dialogues and choices; shared.
    std::vector<std::shared_ptr<const data::Encounter>> FindAllEncounter() const;
    std::shared_ptr<const data::Encounter> FindEncounter(int id) const;

    /// A new name with id 0: a coin toss for the sex when none is given, then a first name of that
    /// sex, then a surname of any row. None, with an error logged, when a pool is empty.
    std::optional<data::Generality> FindRandomGenerality(std::optional<data::Sex> sex = std::nullopt) const;
    std::optional<std::string> FindRandomGeneralityNameBySex(data::Sex sex) const;
    std::optional<std::string> FindRandomGeneralitySurname() const;

    /// Opens the working copy without creating it and checks its tables; false after a failure,
    /// which is logged and reported as "CONN_DB".
    bool ConnectToDb();
    void LoadShopsEncountersGeneralityInMemory();
    void LoadAllBaseShop();
    void LoadAllEncounter();
    void LoadAllGenerality();
    /// The MD5 of the working copy in the first data folder; none when there is none or it cannot be read.
    std::optional<std::string> LoadExistingDbHash() const;
    void CloseConnection();

private:
    bool EnsureWorkingCopy();
    bool ConnectToPackagedDb();
    SqliteConnection& Db() const;
    /// The rows of a rarity in the table's order, read once: every generated item draws from them.
    const std::vector<data::BaseItem>& BaseItemsOfRarity(data::Rarity rarity) const;

    std::unique_ptr<SqliteConnection> connection_;
    bool readOnly_ = false;
    std::vector<std::shared_ptr<const data::BaseShop>> allBaseShopList;
    std::vector<std::shared_ptr<const data::Encounter>> allEncounterList;
    std::vector<std::string> allGeneralityMaleNamesList;
    std::vector<std::string> allGeneralityFemaleNamesList;
    std::vector<std::string> allGeneralitySurnamesList;
    const std::vector<data::Article>& AllArticles() const;

    // The content never changes during a run: the rows every day draws from are read once.
    mutable std::map<data::Rarity, std::vector<data::BaseItem>> baseItemsByRarity_;
    mutable std::map<data::Rarity, std::vector<data::ItemContext>> contextsByRarity_;
    mutable std::map<data::Rarity, std::vector<data::ItemPersonality>> personalitiesByRarity_;
    mutable std::optional<std::vector<data::Article>> articles_;
    mutable std::optional<std::vector<data::DirectEvent>> directEvents_;
};

}  // namespace korv::storage
