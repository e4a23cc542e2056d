/*
 * Keeps a usable content database connected and answers the game's queries for items, shops,
 * events, encounters and names. The constructor brings the working copy in line with the packaged
 * file, connects to it, falls back to the packaged file itself, and then loads shops, encounters
 * and names into memory. Other rows are either queried on each call or read once on first need and
 * kept, which suits random picks that are repeated often. Queries reach the connection through Db,
 * which throws when there is none, while the lists loaded at the start are then simply empty.
 */
#include "storage/DataService.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "storage/ContentTables.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseError.h"
#include "storage/Md5.h"
#include "storage/PackagedData.h"
#include "storage/Query.h"
#include "storage/SaveService.h"

namespace korv::storage {

using data::AnalyticsService;
using data::Log;
using data::Rarity;
using data::Utils;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

template <class T>
std::optional<T> PickUniform(const std::vector<T>& rows) {
    // An empty list must be caught before the draw, as there is no valid index to take from it.
    if (rows.empty())
        return std::nullopt;
    return rows[Utils::getRandomIndexForList(static_cast<int>(rows.size()))];
}

// The rows of a rarity, read once and kept in the table's order.
template <class Row, class Load>
const std::vector<Row>& OfRarity(std::map<data::Rarity, std::vector<Row>>& cache, data::Rarity rarity,
                                 Load load) {
    // An empty result is stored too, so a rarity without rows is queried only once. Adding another
    // rarity leaves the returned reference valid, because a std::map does not move its elements.
    // If the load throws, nothing is stored and the next call tries again.
    auto it = cache.find(rarity);
    if (it == cache.end())
        it = cache.emplace(rarity, load(rarity)).first;
    return it->second;
}

template <class Row, class Keep>
std::vector<Row> Kept(const std::vector<Row>& rows, Keep keep) {
    std::vector<Row> kept;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(kept), keep);
    return kept;
}

// Looks in the first candidate only, unlike DataFolders::Locate, so a copy that lies in a later
// folder does not count as the existing one.
std::optional<fs::path> InFirstFolder(const std::string& name) {
    auto first = DataFolders::First();
    std::error_code ec;
    if (!first || !fs::is_regular_file(*first / name, ec))
        return std::nullopt;
    return *first / name;
}

}  // namespace

fs::path DataService::INTERNAL_DB_PATH() {
    return PackagedData::Folder() / DB_FILENAME;
}

DataService::DataService() {
    // ConnectToDb runs only when the working copy is in place, and the packaged file is tried when
    // either step fails. If that fails as well, the object stays without a connection and with
    // empty lists.
    if (!(EnsureWorkingCopy() && ConnectToDb()) && !ConnectToPackagedDb())
        return;
    try {
        LoadShopsEncountersGeneralityInMemory();
    } catch (const std::exception& e) {
        // A copy whose rows break what the caches rely on is as unusable as one that does not open.
        Log::Error(std::string("Content database rows cannot be loaded: ") + e.what());
        AnalyticsService::ReportError("CONN_DB", e.what());
        // Loading may have failed halfway, for example with the shops read but not the encounters,
        // so the lists are emptied along with the connection and no partial content remains.
        CloseConnection();
        allBaseShopList.clear();
        allEncounterList.clear();
        allGeneralityMaleNamesList.clear();
        allGeneralityFemaleNamesList.clear();
        allGeneralitySurnamesList.clear();
    }
}

DataService::~DataService() = default;

bool DataService::EnsureWorkingCopy() {
    // Stays empty both when there is no copy and when its hash could not be computed; in either
    // case the packaged bytes are written out again.
    std::optional<std::string> localHash;
    if (auto local = InFirstFolder(DB_FILENAME)) {
        Log::Info("Existing db at path " + local->string());
        localHash = LoadExistingDbHash();
    } else {
        Log::Info("No existing db, must be updated!");
    }
    std::vector<std::uint8_t> packaged;
    try {
        packaged = ReadBytes(INTERNAL_DB_PATH());
    } catch (const std::exception& e) {
        Log::Error(std::string("Error while reading internal db: ") + e.what());
        AnalyticsService::ReportError("INIT_DB1", e.what());
        return false;
    }
    if (localHash) {
        // The two files are compared by the hash of their whole content, so any difference, be it
        // a newer package or a damaged copy, leads to a fresh copy, and an equal hash avoids the
        // write.
        std::string internalHash = Md5::OfBytes(packaged);
        Log::Info("Internal db hash " + internalHash);
        if (internalHash == *localHash)
            return true;
    }
    if (!SaveService::SaveData(DB_FILENAME, packaged)) {
        Log::Error("Internal database was not copied");
        AnalyticsService::ReportError("INIT_DB2", "Internal database was not copied");
        return false;
    }
    if (auto copied = InFirstFolder(DB_FILENAME))
        Log::Info("Internal db copied to " + copied->string());
    return true;
}

std::optional<std::string> DataService::LoadExistingDbHash() const {
    auto local = InFirstFolder(DB_FILENAME);
    if (!local)
        return std::nullopt;
    // A copy that cannot be read is reported as having no hash rather than as a failure, which
    // makes EnsureWorkingCopy replace it.
    try {
        std::string hash = Md5::OfFile(*local);
        Log::Info("Local db hash " + hash);
        return hash;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        return std::nullopt;
    }
}

bool DataService::ConnectToDb() {
    try {
        auto path = SaveService::GetPersistentFilePath(DB_FILENAME);
        // A missing file is thrown as an error so that it takes the same logging and reporting
        // path as a file that does not open.
        if (!path)
            throw DatabaseError(std::string("no ") + DB_FILENAME + " in the data folders");
        // The connection stays local until the schema check has passed; a check that throws closes
        // it again and leaves connection_ untouched, ready for the packaged file to be tried.
        auto connection = std::make_unique<SqliteConnection>(*path, SqliteConnection::OpenMode::Immutable);
        CheckContentSchema(*connection);
        connection_ = std::move(connection);
        Log::Info("Database connected, Final PATH: " + path->string());
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("CONN_DB", e.what());
        return false;
    }
}

// The content never changes during a run, so the packaged file serves as well as a copy of it.
bool DataService::ConnectToPackagedDb() {
    const fs::path path = INTERNAL_DB_PATH();
    try {
        auto connection = std::make_unique<SqliteConnection>(path, SqliteConnection::OpenMode::Immutable);
        CheckContentSchema(*connection);
        connection_ = std::move(connection);
        // Set only on this path, so it tells the packaged file from a working copy, although both
        // are opened as immutable.
        readOnly_ = true;
        Log::Warning("Database connected read-only to the packaged file, Final PATH: " + path.string());
        return true;
    } catch (const std::exception& e) {
        Log::Error(e.what());
        AnalyticsService::ReportError("CONN_DB", e.what());
        return false;
    }
}

void DataService::CloseConnection() {
    // The rows kept on first need go with the connection they came from. The shop, encounter and
    // name lists are not touched here, so the constructor clears them itself.
    connection_.reset();
    baseItemsByRarity_.clear();
    contextsByRarity_.clear();
    personalitiesByRarity_.clear();
    articles_.reset();
    directEvents_.reset();
}

SqliteConnection& DataService::Db() const {
    if (!connection_)
        throw DatabaseError("the content database is not connected");
    return *connection_;
}

void DataService::LoadShopsEncountersGeneralityInMemory() {
    LoadAllBaseShop();
    LoadAllEncounter();
    LoadAllGenerality();
    Log::Info("BaseShop, Encounter and Generality loaded in memory.");
}

void DataService::LoadAllBaseShop() {
    allBaseShopList.clear();
    for (auto& shop : Query<data::BaseShop>(Db()).ToList())
        allBaseShopList.push_back(std::make_shared<const data::BaseShop>(std::move(shop)));
}

// Reads each of the four tables once, groups the child rows by their parent's id and then
// assembles the encounters, so the number of queries does not grow with the number of encounters.
// Child rows whose parent id matches nothing are left out.
void DataService::LoadAllEncounter() {
    std::map<int, std::vector<data::EncounterCondition>> conditionsByEncounter;
    for (auto& condition : Query<data::EncounterCondition>(Db()).ToList())
        conditionsByEncounter[condition.EncounterId()].push_back(std::move(condition));
    std::map<int, std::vector<data::DialogueChoice>> choicesByDialogue;
    // Sorting the whole table once is enough: rows are appended in that order, so the choices of
    // each dialogue stay sorted by ButtonOrder.
    for (auto& choice : Query<data::DialogueChoice>(Db()).OrderBy("ButtonOrder").ToList())
        choicesByDialogue[choice.DialogueId()].push_back(std::move(choice));
    std::map<int, std::vector<data::Dialogue>> dialoguesByEncounter;
    for (auto& dialogue : Query<data::Dialogue>(Db()).ToList())
        dialoguesByEncounter[dialogue.EncounterId()].push_back(std::move(dialogue));

    allEncounterList.clear();
    for (auto& encounter : Query<data::Encounter>(Db()).ToList()) {
        // Indexing the map with an id that has no rows yields an empty list, so an encounter
        // without conditions or dialogues is still loaded. The same holds for a dialogue without
        // choices.
        for (const auto& condition : conditionsByEncounter[encounter.Id()])
            encounter.ConditionMap().Add(condition.Key(), condition.Value());
        for (auto& dialogue : dialoguesByEncounter[encounter.Id()]) {
            dialogue.SetChoiceList(choicesByDialogue[dialogue.Id()]);
            encounter.DialogueMap().Add(dialogue.Id(), dialogue);
        }
        // From here on the encounter is shared as const, so its conditions and dialogues have to
        // be complete by now.
        allEncounterList.push_back(std::make_shared<const data::Encounter>(std::move(encounter)));
    }
}

void DataService::LoadAllGenerality() {
    allGeneralityMaleNamesList.clear();
    allGeneralityFemaleNamesList.clear();
    allGeneralitySurnamesList.clear();
    for (const auto& generality : Query<data::Generality>(Db()).ToList()) {
        // Each row feeds two lists: its name goes to the list of its sex, its surname to one list
        // common to both. Repeated names are kept, and so take up more than one place in a draw.
        auto& names =
            generality.Sex() == data::Sex::F ? allGeneralityFemaleNamesList : allGeneralityMaleNamesList;
        names.push_back(generality.Name());
        allGeneralitySurnamesList.push_back(generality.Surname());
    }
}

std::vector<data::BaseItem> DataService::FindAllBaseItem() const {
    return Query<data::BaseItem>(Db()).ToList();
}

data::BaseItem DataService::FindBaseItem(int id) const {
    return Query<data::BaseItem>(Db()).Where(Col("Id") == id).First();
}

std::vector<data::BaseItem> DataService::FindAllBaseItemByRarity(Rarity rarity) const {
    return Query<data::BaseItem>(Db()).Where(Col("Rarity") == rarity).ToList();
}

const std::vector<data::BaseItem>& DataService::BaseItemsOfRarity(Rarity rarity) const {
    return OfRarity(baseItemsByRarity_, rarity, [this](Rarity r) { return FindAllBaseItemByRarity(r); });
}

// Draws one item of the rarity from the rows in memory, leaving out the items of seasons that are
// off. A season that is on does not restrict the draw to its items; it only lets them take part
// beside the ordinary ones.
std::optional<data::BaseItem> DataService::FindRandomBaseItemOfRarity(Rarity rarity, bool christmas,
                                                                      bool easter, bool summer,
                                                                      bool halloween) const {
    const std::string noRows =
        "FindAllBaseItemByRarity found 0 rows for rarity " + std::string(data::EnumName(rarity));
    const auto& rows = BaseItemsOfRarity(rarity);
    if (rows.empty()) {
        Log::Error(noRows);
        return std::nullopt;
    }
    // With christmas true and the other flags false, the Easter, summer and Halloween ids are
    // collected here. An id listed under two seasons is dropped as soon as one of them is off.
    std::vector<int> dropped;
    auto drop = [&](bool on, const auto& ids) {
        if (!on)
            dropped.insert(dropped.end(), ids.begin(), ids.end());
    };
    drop(christmas, XMAS_ITEM_ID_LIST);
    drop(easter, EASTER_ITEM_ID_LIST);
    drop(summer, SUMMER_ITEM_ID_LIST);
    drop(halloween, HALLOWEEN_ITEM_ID_LIST);
    // Pointers into the cached rows spare copying every candidate; only the chosen row is copied,
    // on return.
    std::vector<const data::BaseItem*> kept;
    for (const auto& row : rows)
        if (std::find(dropped.begin(), dropped.end(), row.Id()) == dropped.end())
            kept.push_back(&row);
    // Reached when the rarity has rows but all belong to seasons that are off. The log message is
    // the same as for a rarity with no rows.
    if (kept.empty()) {
        Log::Error(noRows);
        return std::nullopt;
    }
    return *kept[Utils::getRandomIndexForList(static_cast<int>(kept.size()))];
}

std::vector<data::ItemContext> DataService::GetAllItemContext() const {
    return Query<data::ItemContext>(Db()).ToList();
}

std::vector<data::ItemPersonality> DataService::GetAllItemPersonality() const {
    return Query<data::ItemPersonality>(Db()).ToList();
}

data::ItemContext DataService::FindItemContext(int id) const {
    return Query<data::ItemContext>(Db()).Where(Col("Id") == id).First();
}

data::ItemPersonality DataService::FindItemPersonality(int id) const {
    return Query<data::ItemPersonality>(Db()).Where(Col("Id") == id).First();
}

std::vector<data::ItemContext> DataService::FindAllItemContextByRarity(Rarity rarity) const {
    return Query<data::ItemContext>(Db()).Where(Col("Rarity") == rarity).ToList();
}

std::vector<data::ItemPersonality> DataService::FindAllItemPersonalityByRarity(Rarity rarity) const {
    return Query<data::ItemPersonality>(Db()).Where(Col("Rarity") == rarity).ToList();
}

std::vector<data::ItemContext> DataService::FindAllItemContextByRarityForYearRange(Rarity rarity, int yearMin,
                                                                                   int yearMax) const {
    // Two year ranges overlap when each starts no later than the other ends. For 1900 to 1950, a
    // row of 1940 to 1980 matches, since 1940 <= 1950 and 1980 >= 1900, while one starting in 1951
    // does not.
    return Query<data::ItemContext>(Db())
        .Where(Col("Rarity") == rarity && Col("YearMin") <= yearMax && Col("YearMax") >= yearMin)
        .ToList();
}

// The same rows as the query of the year range, from the rows held in memory.
std::optional<data::ItemContext> DataService::FindRandomContextOfRarity(Rarity rarity, int yearMin,
                                                                        int yearMax) const {
    const auto& rows =
        OfRarity(contextsByRarity_, rarity, [this](Rarity r) { return FindAllItemContextByRarity(r); });
    return PickUniform(Kept(rows, [&](const data::ItemContext& row) {
        // This condition must stay in step with the query above, or the random pick and the full
        // list would disagree on which rows qualify.
        return row.YearMin() <= yearMax && row.StoredYearMax() >= yearMin;
    }));
}

std::vector<data::ItemPersonality> DataService::FindAllItemPersonalityByRarityForYearMin(Rarity rarity,
                                                                                         int yearMin) const {
    // Only the end of the row's range is tested: for yearMin 1900 a row ending in 1900 is kept and
    // one ending in 1899 is not, whatever year it starts.
    return Query<data::ItemPersonality>(Db())
        .Where(Col("Rarity") == rarity && Col("YearMax") >= yearMin)
        .ToList();
}

std::optional<data::ItemPersonality> DataService::FindRandomPersonalityOfRarity(Rarity rarity,
                                                                                int yearMin) const {
    const auto& rows = OfRarity(personalitiesByRarity_, rarity,
                                [this](Rarity r) { return FindAllItemPersonalityByRarity(r); });
    return PickUniform(
        Kept(rows, [&](const data::ItemPersonality& row) { return row.StoredYearMax() >= yearMin; }));
}

std::vector<std::shared_ptr<const data::BaseShop>> DataService::GetAllBaseShop() const {
    // The caller gets its own list, but the pointers in it lead to the same shops that this object
    // holds.
    return allBaseShopList;
}

std::shared_ptr<const data::BaseShop> DataService::FindBaseShop(int id) const {
    for (const auto& shop : allBaseShopList)
        if (shop->Id() == id)
            return shop;
    // An unknown id gives a null pointer here, and in FindEncounter too, so callers must test the
    // result.
    return nullptr;
}

const std::vector<data::Article>& DataService::AllArticles() const {
    // Tests whether the table has been read, not whether it has rows, so an empty table is not
    // read again on each call.
    if (!articles_)
        articles_ = Query<data::Article>(Db()).ToList();
    return *articles_;
}

data::Article DataService::FindArticle(int id) const {
    const auto& rows = AllArticles();
    auto it =
        std::find_if(rows.begin(), rows.end(), [id](const data::Article& row) { return row.Id() == id; });
    if (it != rows.end())
        return *it;
    return Query<data::Article>(Db()).Where(Col("Id") == id).First();  // its error names the missing id
}

int DataService::CountAllArticle() const {
    return static_cast<int>(AllArticles().size());
}

std::optional<data::Article> DataService::FindRandomArticle() const {
    int count = CountAllArticle();
    if (count == 0) {
        Log::Error("FindRandomArticle found no article");
        return std::nullopt;
    }
    // The number drawn is used as an article id, not as a position in the list. The pick therefore
    // relies on the ids matching the numbers that getRandomIndexForTable gives for this count; one
    // without a row ends in the query of FindArticle.
    return FindArticle(Utils::getRandomIndexForTable(count));
}

std::vector<data::DirectEvent> DataService::FindAllDirectEvent() const {
    return Query<data::DirectEvent>(Db()).ToList();
}

data::DirectEvent DataService::FindDirectEvent(int id) const {
    return Query<data::DirectEvent>(Db()).Where(Col("Id") == id).First();
}

std::optional<data::DirectEvent> DataService::FindRandomDirectEvent(
    const std::vector<data::EventCondition>& conditions, bool isPositive, bool inWindow) const {
    if (!directEvents_)
        directEvents_ = FindAllDirectEvent();
    // A row must agree with both flags and have its condition among the given ones, so an empty
    // list of conditions matches nothing and the result is none.
    auto rows = Kept(*directEvents_, [&](const data::DirectEvent& row) {
        return row.Positive() == isPositive && row.InWindow() == inWindow &&
               std::find(conditions.begin(), conditions.end(), row.Condition()) != conditions.end();
    });
    if (rows.empty()) {
        Log::Info("No direct event with this conditions: positive=" + Utils::BoolToString(isPositive) +
                  ", window=" + Utils::BoolToString(inWindow) +
                  ", conditions=" + Utils::ArrayToString(conditions));
        return std::nullopt;
    }
    // Weights are added in the order of the rows, so the index drawn from them is also the index
    // of the event. Filtering has to come first, otherwise events that do not qualify would take
    // part in the draw.
    std::vector<float> weights;
    for (const auto& row : rows)
        weights.push_back(static_cast<float>(row.Frequency()));
    auto index = Utils::GetWeightedRandomIndex(weights);
    if (!index)
        return std::nullopt;
    return rows[*index];
}

std::vector<std::shared_ptr<const data::Encounter>> DataService::FindAllEncounter() const {
    return allEncounterList;
}

std::shared_ptr<const data::Encounter> DataService::FindEncounter(int id) const {
    for (const auto& encounter : allEncounterList)
        if (encounter->Id() == id)
            return encounter;
    return nullptr;
}

// Without a given sex, a coin toss picks it before the name is drawn, so the name and the sex in
// the result agree. Name and surname are drawn independently and may form a pair that no row of
// the table holds.
std::optional<data::Generality> DataService::FindRandomGenerality(std::optional<data::Sex> sex) const {
    data::Sex chosen = sex ? *sex : (Utils::coinToss() ? data::Sex::M : data::Sex::F);
    auto name = FindRandomGeneralityNameBySex(chosen);
    if (!name)
        return std::nullopt;
    auto surname = FindRandomGeneralitySurname();
    if (!surname)
        return std::nullopt;
    data::Generality generality;
    generality.SetName(*name);
    generality.SetSex(chosen);
    generality.SetSurname(*surname);
    return generality;
}

std::optional<std::string> DataService::FindRandomGeneralityNameBySex(data::Sex sex) const {
    const auto& names = sex == data::Sex::F ? allGeneralityFemaleNamesList : allGeneralityMaleNamesList;
    // PickUniform would also return none for an empty list, but silently; the test is here so that
    // the missing sex is logged.
    if (names.empty()) {
        Log::Error("FindRandomGeneralityNameBySex found no name of sex " + data::EnumToString(sex));
        return std::nullopt;
    }
    return PickUniform(names);
}

std::optional<std::string> DataService::FindRandomGeneralitySurname() const {
    if (allGeneralitySurnamesList.empty()) {
        Log::Error("FindRandomGeneralitySurname found no surname");
        return std::nullopt;
    }
    return PickUniform(allGeneralitySurnamesList);
}

}  // namespace korv::storage
