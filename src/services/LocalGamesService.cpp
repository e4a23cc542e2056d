/*
 * Answers game-service requests from JSON files. A request passes through Enqueue to the worker
 * thread, which does the file work and returns a closure holding the answer; Poll runs that
 * closure on its caller's thread once it is due. The mutex guards the two queues, the busy and
 * stopping flags and lastPoll. The sign-in state lies outside it: requests copy it when they are
 * made, and the sign-in answer sets it from Poll. Callbacks therefore come only as long as Poll is
 * called.
 */
#include "services/LocalGamesService.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/Log.h"
#include "storage/AtomicFile.h"
#include "storage/DataFolders.h"

namespace korv::services {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr std::string_view BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and writes them as four 6-bit digits, with '=' for each byte
// missing at the end. The single byte 0x4D gives the chunk 0x4D0000, whose digits 19 and 16 make
// "TQ==".
std::string Encode(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = bytes[i] << 16;
        if (i + 1 < bytes.size())
            chunk |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size())
            chunk |= bytes[i + 2];
        out += BASE64[(chunk >> 18) & 63];
        out += BASE64[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? BASE64[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? BASE64[chunk & 63] : '=';
    }
    return out;
}

// Reverses Encode group by group: "TQ==" rebuilds 0x4D0000 with two paddings, so only its top
// byte, 0x4D, is kept. Empty text gives no bytes.
std::vector<std::uint8_t> Decode(const std::string& text) {
    if (text.size() % 4 != 0)
        throw std::runtime_error("saved game data is not base64");
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t chunk = 0;
        int padding = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            std::size_t value = 0;
            // Padding counts only in the last two places of the last group. Elsewhere '=' is not
            // in the alphabet and throws, as does a digit after padding, such as "TQ=A".
            if (c == '=' && i + 4 == text.size() && j >= 2)
                ++padding;
            else if ((value = BASE64.find(c)) == std::string_view::npos || padding > 0)
                throw std::runtime_error("saved game data is not base64");
            chunk = chunk << 6 | static_cast<std::uint32_t>(value);
        }
        out.push_back(static_cast<std::uint8_t>(chunk >> 16));
        if (padding < 2)
            out.push_back(static_cast<std::uint8_t>(chunk >> 8));
        if (padding < 1)
            out.push_back(static_cast<std::uint8_t>(chunk));
    }
    return out;
}

/// The file's JSON object; an empty one when the file is missing. Throws when it cannot be read.
Json ReadObject(const fs::path& file) {
    if (!fs::exists(file))
        return Json::object();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    Json json = Json::parse(in);
    if (!json.is_object())
        throw std::runtime_error(file.string() + " holds no object");
    return json;
}

void WriteObject(const fs::path& file, const Json& json) {
    fs::create_directories(file.parent_path());
    storage::AtomicFile::Write(file, json.dump(1));
}

// Dots and slashes are refused, so a name joined to the saves folder stays a single file name
// inside it.
bool IsPlainIdentifier(const std::string& name) {
    return !name.empty() && name.size() <= 100 && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
}

// A snapshot without these keys, such as the empty object of a missing file, gives zero seconds
// and no description. A key of the wrong type throws.
SavedGameMetadata MetadataOf(const std::string& name, const Json& snapshot) {
    return {name, snapshot.value("playedSeconds", 0.0), snapshot.value("description", std::string())};
}

}  // namespace

// The worker is declared last in the class, so the other members it uses are built before the
// thread starts. Keep it last.
LocalGamesService::LocalGamesService(Settings settings)
    : settings(std::move(settings)), worker([this] { WorkerLoop(); }) {}

// Lets the worker run the queued jobs before it ends, so pending writes are still tried; answers
// not yet polled are dropped. Setting the flag under the mutex keeps the worker from missing it
// between its check and its sleep.
LocalGamesService::~LocalGamesService() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

fs::path LocalGamesService::DefaultFolder() {
    fs::path data = storage::DataFolders::First().value_or(storage::DataFolders::PlatformFolder());
    return data.parent_path() / (data.filename().string() + "-games-service");
}

// The due time is fixed when the request is made, so file work counts towards the delay: with a
// last Poll at 10 and a delay of 2, the answer is due at 12. The work returns what Poll shall
// call, and failed takes its place when the work throws.
void LocalGamesService::Enqueue(std::function<std::function<void()>()> work, std::function<void()> failed) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back({lastPoll + settings.answerDelaySeconds, std::move(work), std::move(failed)});
    }
    wake.notify_all();
}

void LocalGamesService::WorkerLoop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || !jobs.empty(); });
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Set under the same lock as the pop, so WaitIdle cannot see an empty queue while this job
        // still runs.
        busy = true;
        lock.unlock();
        std::function<void()> deliver;
        try {
            deliver = job.work();
        } catch (const std::exception& e) {
            data::Log::Error(std::string("Games service: ") + e.what());
            deliver = std::move(job.failed);
        }
        lock.lock();
        if (deliver)
            answers.push_back({job.dueAt, std::move(deliver)});
        busy = false;
        idle.notify_all();
    }
}

void LocalGamesService::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

// Takes out what is due under the lock and calls it afterwards: a callback may make a new request,
// and Enqueue would deadlock on the mutex if it were still held. With answers due at 3 and 5,
// Poll(4) delivers the first.
void LocalGamesService::Poll(double now) {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex);
        lastPoll = now;
        // In request order: a later answer never overtakes an earlier one.
        while (!answers.empty() && answers.front().dueAt <= now) {
            due.push_back(std::move(answers.front().deliver));
            answers.pop_front();
        }
    }
    for (auto& deliver : due)
        deliver();
}

void LocalGamesService::Activate() {
    data::Log::Info("Games service activated in " + settings.folder.string());
}

// The name is saved at the first sign-in and read back later, so changing the setting does not
// rename an existing profile.
void LocalGamesService::Authenticate(Done done) {
    Enqueue(
        [this, done]() -> std::function<void()> {
            if (settings.signedOut)
                return [done] { done(false); };
            const fs::path file = settings.folder / PROFILE_FILENAME;
            Json profile = ReadObject(file);
            if (!profile.contains("displayName")) {
                profile["displayName"] = settings.displayName;
                WriteObject(file, profile);
            }
            std::string name = profile["displayName"].get<std::string>();
            // Runs from Poll, so the sign-in state changes on the polling thread and not on the
            // worker. It is set before the callback, which may already ask for it.
            return [this, done, name] {
                authenticated = true;
                userName = name;
                done(true);
            };
        },
        [done] { done(false); });
}

bool LocalGamesService::IsAuthenticated() const {
    return authenticated;
}

std::string LocalGamesService::UserName() const {
    return authenticated ? userName : std::string();
}

void LocalGamesService::SignOut() {
    authenticated = false;
    userName.clear();
}

// Only logs the file's contents, without asking whether the player is signed in. The empty
// function it returns queues no answer, and an unreadable file likewise ends in the log.
void LocalGamesService::ShowAchievementsUI() {
    Enqueue(
        [this]() -> std::function<void()> {
            data::Log::Info("Games service achievements: " +
                            ReadObject(settings.folder / ACHIEVEMENTS_FILENAME).dump());
            return {};
        },
        {});
}

void LocalGamesService::ShowLeaderboardUI() {
    Enqueue(
        [this]() -> std::function<void()> {
            data::Log::Info("Games service leaderboards: " +
                            ReadObject(settings.folder / LEADERBOARDS_FILENAME).dump());
            return {};
        },
        {});
}

namespace {

/// Runs one change of a service file, answering success only when it was written.
std::function<void()> Change(bool signedIn, bool failing, const fs::path& file,
                             const std::function<bool(Json&)>& edit, const GamesService::Done& done) {
    bool ok = signedIn && !failing;
    if (ok) {
        try {
            Json json = ReadObject(file);
            // An edit that returns false has changed only this copy in memory, which is dropped.
            ok = edit(json);
            if (ok)
                WriteObject(file, json);
        } catch (const std::exception& e) {
            data::Log::Error(fmt::format("Games service cannot change {}: {}", file.string(), e.what()));
            ok = false;
        }
    }
    return [done, ok] {
        if (done)
            done(ok);
    };
}

}  // namespace

// The sign-in state is captured at the request, so a SignOut before the worker gets to it changes
// nothing. The progress number is not stored: 40 only reveals the achievement, 100 unlocks it, and
// a later 50 leaves it unlocked.
void LocalGamesService::ReportProgress(const std::string& achievementId, double progress, Done done) {
    Enqueue(
        [this, signedIn = authenticated, achievementId, progress, done] {
            return Change(
                signedIn, settings.failing, settings.folder / ACHIEVEMENTS_FILENAME,
                [&](Json& all) {
                    Json& entry = all[achievementId];
                    // Must come first: it turns a new entry from null into an object, and value
                    // throws on null.
                    entry["revealed"] = true;
                    entry["unlocked"] = entry.value("unlocked", false) || progress >= 100;
                    entry["steps"] = entry.value("steps", 0);
                    return !achievementId.empty();
                },
                done);
        },
        [done] {
            if (done)
                done(false);
        });
}

// Adds steps without ever unlocking: 3 and then 2 give 5, and unlocked stays as it was. An empty
// id or a count below 1 is answered false and writes nothing.
void LocalGamesService::IncrementAchievement(const std::string& achievementId, int steps, Done done) {
    Enqueue(
        [this, signedIn = authenticated, achievementId, steps, done] {
            return Change(
                signedIn, settings.failing, settings.folder / ACHIEVEMENTS_FILENAME,
                [&](Json& all) {
                    if (achievementId.empty() || steps <= 0)
                        return false;
                    Json& entry = all[achievementId];
                    entry["revealed"] = true;
                    entry["unlocked"] = entry.value("unlocked", false);
                    entry["steps"] = entry.value("steps", 0) + steps;
                    return true;
                },
                done);
        },
        [done] {
            if (done)
                done(false);
        });
}

// Keeps the highest score: after 50, a report of 30 leaves 50 and still answers true.
void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) {
    Enqueue(
        [this, signedIn = authenticated, leaderboardId, score, done] {
            return Change(
                signedIn, settings.failing, settings.folder / LEADERBOARDS_FILENAME,
                [&](Json& all) {
                    if (leaderboardId.empty())
                        return false;
                    if (!all.contains(leaderboardId) || all[leaderboardId].get<std::int64_t>() < score)
                        all[leaderboardId] = score;
                    return true;
                },
                done);
        },
        [done] {
            if (done)
                done(false);
        });
}

std::optional<LocalGamesService::AchievementState> LocalGamesService::Achievement(
    const std::string& achievementId) const {
    Json all = ReadObject(settings.folder / ACHIEVEMENTS_FILENAME);
    // Checked first, as operator[] would add a null entry for an unknown id.
    if (!all.contains(achievementId))
        return std::nullopt;
    const Json& entry = all[achievementId];
    return AchievementState{entry.value("revealed", false), entry.value("unlocked", false),
                            entry.value("steps", 0)};
}

std::optional<std::int64_t> LocalGamesService::Score(const std::string& leaderboardId) const {
    Json all = ReadObject(settings.folder / LEADERBOARDS_FILENAME);
    if (!all.contains(leaderboardId))
        return std::nullopt;
    return all[leaderboardId].get<std::int64_t>();
}

std::optional<fs::path> LocalGamesService::SavedGamePath(const std::string& name) const {
    if (!IsPlainIdentifier(name))
        return std::nullopt;
    return settings.folder / SAVED_GAMES_FOLDER / (name + ".json");
}

namespace {

/// Why a saved-game request cannot go on, if it cannot.
std::optional<GamesServiceStatus> Refusal(bool signedIn, bool failing, const std::optional<fs::path>& file) {
    if (!signedIn)
        return GamesServiceStatus::NOT_AUTHENTICATED;
    if (failing || !file)
        return GamesServiceStatus::INTERNAL_ERROR;
    return std::nullopt;
}

}  // namespace

// Picks the first saved game in path order and ignores the title. Names that SavedGamePath would
// refuse are passed over, so the picked game can be opened by its name.
void LocalGamesService::ShowSelectSavedGameUI(const std::string&, SavedGameDone done) {
    Enqueue(
        [this, signedIn = authenticated, done]() -> std::function<void()> {
            const fs::path folder = settings.folder / SAVED_GAMES_FOLDER;
            if (auto refused = Refusal(signedIn, settings.failing, folder))
                return [done, status = *refused] { done(status, {}); };
            std::vector<fs::path> games;
            if (fs::is_directory(folder))
                for (const auto& entry : fs::directory_iterator(folder))
                    if (entry.path().extension() == ".json" &&
                        IsPlainIdentifier(entry.path().stem().string()))
                        games.push_back(entry.path());
            // directory_iterator gives no fixed order; sorting makes the pick repeatable.
            std::sort(games.begin(), games.end());
            // With nothing to pick, the player can only close the picker.
            if (games.empty())
                return [done] { done(GamesServiceStatus::CANCELED, {}); };
            SavedGameMetadata picked = MetadataOf(games.front().stem().string(), ReadObject(games.front()));
            return [done, picked] { done(GamesServiceStatus::SUCCESS, picked); };
        },
        [done] { done(GamesServiceStatus::INTERNAL_ERROR, {}); });
}

// A valid name with no file succeeds with zero seconds and an empty description, and no file is
// made until CommitUpdate. A damaged file throws, and the worker then sends the failure answer.
void LocalGamesService::OpenSavedGame(const std::string& name, SavedGameDone done) {
    Enqueue(
        [this, signedIn = authenticated, name, done]() -> std::function<void()> {
            const auto file = SavedGamePath(name);
            if (auto refused = Refusal(signedIn, settings.failing, file))
                return [done, status = *refused] { done(status, {}); };
            SavedGameMetadata opened = MetadataOf(name, ReadObject(*file));
            return [done, opened] { done(GamesServiceStatus::SUCCESS, opened); };
        },
        [done] { done(GamesServiceStatus::INTERNAL_ERROR, {}); });
}

// Only the name in the metadata is used. A game without a file or without data gives SUCCESS and
// no bytes; malformed base64 gives INTERNAL_ERROR.
void LocalGamesService::ReadSavedGameData(const SavedGameMetadata& game, BytesDone done) {
    Enqueue(
        [this, signedIn = authenticated, name = game.name, done]() -> std::function<void()> {
            const auto file = SavedGamePath(name);
            if (auto refused = Refusal(signedIn, settings.failing, file))
                return [done, status = *refused] { done(status, {}); };
            std::vector<std::uint8_t> bytes;
            try {
                bytes = Decode(ReadObject(*file).value("data", std::string()));
            } catch (const std::exception& e) {
                data::Log::Error(fmt::format("Games service cannot read saved game {}: {}", name, e.what()));
                return [done] { done(GamesServiceStatus::INTERNAL_ERROR, {}); };
            }
            return [done, bytes = std::move(bytes)] { done(GamesServiceStatus::SUCCESS, bytes); };
        },
        [done] { done(GamesServiceStatus::INTERNAL_ERROR, {}); });
}

// Replaces the whole snapshot: all three values come from this call, and nothing from the earlier
// file is merged. The bytes are stored as base64, since JSON strings hold text.
void LocalGamesService::CommitUpdate(const SavedGameMetadata& game, double playedSeconds,
                                     const std::string& description, std::vector<std::uint8_t> bytes,
                                     StatusDone done) {
    Enqueue(
        [this, signedIn = authenticated, name = game.name, playedSeconds, description,
         bytes = std::move(bytes), done]() -> std::function<void()> {
            const auto file = SavedGamePath(name);
            if (auto refused = Refusal(signedIn, settings.failing, file))
                return [done, status = *refused] { done(status); };
            GamesServiceStatus status = GamesServiceStatus::SUCCESS;
            try {
                WriteObject(*file, Json{{"playedSeconds", playedSeconds},
                                        {"description", description},
                                        {"data", Encode(bytes)}});
            } catch (const std::exception& e) {
                data::Log::Error(fmt::format("Games service cannot write saved game {}: {}", name, e.what()));
                status = GamesServiceStatus::INTERNAL_ERROR;
            }
            return [done, status] { done(status); };
        },
        [done] { done(GamesServiceStatus::INTERNAL_ERROR); });
}

}  // namespace korv::services
