/*
 * Covers the start of DataService: its constructor compares the working copy with the packaged
 * database, copies the packaged file if needed, connects and loads its caches. The tests arrange
 * the files first, then construct a service and read the outcome from the log, the reported error
 * codes and the files themselves. Failures fall into two groups: those that leave no connection,
 * and those that only prevent a working copy, after which the packaged file is opened read-only.
 * The digest used for the comparison and the single DatabaseManager instance are tested as well.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentFixture.h"
#include "data/Log.h"
#include "storage/DatabaseError.h"
#include "storage/DatabaseManager.h"
#include "storage/Md5.h"
#include "storage/SaveService.h"

using namespace korv;
using namespace korv::storage;
namespace fs = std::filesystem;
using data::LogLevel;

namespace {

// A missing file reads as an empty string, so two missing files would compare equal; the tests
// check the connection too.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

// Holds no service, because constructing one is the action under test and each test must prepare
// its files first. Services are locals of the tests, so they close before the folders go.
class DataServiceStartTest : public ::testing::Test {
protected:
    test::ContentFolders folders_;
    data::LogCapture log_;
};

}  // namespace

TEST_F(DataServiceStartTest, FirstStartCopiesThePackagedFileAndConnects) {
    DataService service;
    EXPECT_TRUE(service.IsConnected());
    // The working copy must match the packaged file byte for byte, as the next start compares
    // digests.
    EXPECT_EQ(Slurp(folders_.WorkingCopy()), Slurp(folders_.PackagedCopy()));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "No existing db, must be updated!"));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Internal db copied to " + folders_.WorkingCopy().string()));
    EXPECT_TRUE(
        log_.Contains(LogLevel::Info, "Database connected, Final PATH: " + folders_.WorkingCopy().string()));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "BaseShop, Encounter and Generality loaded in memory."));
    EXPECT_EQ(service.GetAllBaseShop().size(), 3u);
}

TEST_F(DataServiceStartTest, AnIdenticalCopyIsKeptAndADifferentOneReplaced) {
    { DataService first; }
    // If the second start rewrote the file, its time would normally change, so an equal time
    // supports what the log says about no copy being made.
    auto identity = fs::last_write_time(folders_.WorkingCopy());
    // The first start logged a copy, which would make the check for no copy below fail.
    log_.Clear();
    {
        DataService second;
        EXPECT_TRUE(second.IsConnected());
    }
    // One value serves both messages, because the copy is kept only when the two digests agree.
    std::string hash = Md5::OfFile(folders_.PackagedCopy());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Local db hash " + hash));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Internal db hash " + hash));
    EXPECT_FALSE(log_.Contains(LogLevel::Info, "Internal db copied to "));
    EXPECT_EQ(fs::last_write_time(folders_.WorkingCopy()), identity);

    // An application update, or a working copy that was damaged: the packaged file wins.
    Write(folders_.WorkingCopy(), "not a database any more");
    // Leaves only the messages of the third start, which has to report a copy this time.
    log_.Clear();
    DataService third;
    EXPECT_TRUE(third.IsConnected());
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Existing db at path " + folders_.WorkingCopy().string()));
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Internal db copied to "));
    EXPECT_EQ(Slurp(folders_.WorkingCopy()), Slurp(folders_.PackagedCopy()));
    // Reading a row shows that the replaced file is usable, not merely present.
    EXPECT_EQ(third.FindBaseItem(4).Price(), 1200);
}

TEST(Md5Test, DigestIsThirtyTwoLowerCaseHexDigits) {
    const std::string text = "The quick brown fox jumps over the lazy dog";
    // The text is viewed as raw bytes with its exact length, so no terminating zero enters the
    // digest.
    EXPECT_EQ(Md5::OfBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
              "9e107d9d372bb6826bd81d3542a419d6");
    // Empty input has a digest of its own and is not an error.
    EXPECT_EQ(Md5::OfBytes({}), "d41d8cd98f00b204e9800998ecf8427e");
}

namespace {

// Installed through SaveService::SetWriteFault to make the copy fail as a full disk would.
void FailEveryWrite(const fs::path&) {
    throw std::runtime_error("disk full");
}

// A database with only some of the tables.
void WriteDatabaseWithoutGenerality(const fs::path& path) {
    // The packaged file already holds the complete database; without removing it, its Generality
    // table would still be there.
    fs::remove(path);
    SqliteConnection db(path, SqliteConnection::OpenMode::Create);
    db.Execute(TableMapping<data::BaseItem>::CreateSql());
}

}  // namespace

// Each failure is reported once under its code and leaves a service that has no connection and no
// caches but answers without crashing.
TEST(DataServiceFailedStartTest, EachFailureReportsItsCodeAndLeavesNoConnection) {
    // The code tells how far the start came. With no packaged file there is nothing to read, which
    // gives INIT_DB1; the other two files can be copied and fail only when opened or checked,
    // which gives CONN_DB. The lambdas capture nothing, so they convert to plain function
    // pointers.
    struct Case {
        const char* name;
        void (*spoil)(test::ContentFolders&);
        const char* code;
        const char* logged;
    } cases[] = {
        {"packaged file missing", [](test::ContentFolders& f) { fs::remove(f.PackagedCopy()); }, "INIT_DB1",
         "Error while reading internal db: cannot open "},
        {"packaged file damaged",
         [](test::ContentFolders& f) { Write(f.PackagedCopy(), std::string(4096, 'x')); }, "CONN_DB",
         "file is not a database"},
        {"packaged file lacks a table",
         [](test::ContentFolders& f) { WriteDatabaseWithoutGenerality(f.PackagedCopy()); }, "CONN_DB",
         "the table Generality is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case, so one spoiled packaged file does not reach the next. They
        // are declared before the service and therefore outlive it.
        test::ContentFolders folders;
        data::LogCapture log;
        // Has to come before the service, which does all its work in the constructor.
        c.spoil(folders);
        DataService service;
        SaveService::SetWriteFault(nullptr);

        EXPECT_TRUE(folders.Analytics().HasError(c.code));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_FALSE(service.IsConnected());
        EXPECT_FALSE(log.Contains(LogLevel::Info, "loaded in memory"));
        // Lookups in the caches answer with an empty list, a null pointer or no value, while a
        // query that needs the connection throws, as the last check shows.
        EXPECT_TRUE(service.GetAllBaseShop().empty());
        EXPECT_EQ(service.FindEncounter(1), nullptr);
        EXPECT_EQ(service.FindRandomGenerality(data::Sex::M), std::nullopt);
        EXPECT_THROW(service.FindBaseItem(1), DatabaseError);
    }
}

// A read-only or full data folder takes no working copy: the game still gets its content.
TEST(DataServiceReadOnlyStartTest, WithoutAWorkingCopyThePackagedFileIsOpenedReadOnly) {
    // Two ways to end up without a working copy: the write itself fails, or there is no candidate
    // folder to write to.
    struct Case {
        const char* name;
        void (*spoil)(test::ContentFolders&);
    } cases[] = {
        {"the copy cannot be written",
         [](test::ContentFolders&) { SaveService::SetWriteFault(FailEveryWrite); }},
        {"no data folder takes writes", [](test::ContentFolders&) { DataFolders::UseCandidates({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::ContentFolders folders;
        data::LogCapture log;
        c.spoil(folders);
        // Taken before the start, to prove at the end that opening the packaged file did not
        // change it.
        const std::string packaged = Slurp(folders.PackagedCopy());
        DataService service;
        // The fault is a global setting, so it is cleared as soon as the start is over; otherwise
        // copies in later tests would fail too.
        SaveService::SetWriteFault(nullptr);

        // The failed copy is still reported, although the service goes on to connect.
        EXPECT_TRUE(folders.Analytics().HasError("INIT_DB2"));
        EXPECT_TRUE(service.IsConnected());
        EXPECT_TRUE(service.IsReadOnly());
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Database connected read-only to the packaged file, Final PATH: " +
                                     folders.PackagedCopy().string()));
        EXPECT_EQ(service.GetAllBaseShop().size(), 3u);
        EXPECT_EQ(service.FindBaseItem(4).Price(), 1200);
        EXPECT_FALSE(fs::exists(folders.WorkingCopy()));
        EXPECT_EQ(Slurp(folders.PackagedCopy()), packaged);
    }
}

TEST_F(DataServiceStartTest, TheWorkingCopyIsNeverCreatedByOpeningIt) {
    DataService service;
    // Closed before the file is deleted, since some platforms refuse to remove an open file.
    service.CloseConnection();
    fs::remove(folders_.WorkingCopy());
    // SQLite creates a missing file by default, and an empty database would then hide the loss.
    // Connecting must fail instead and leave no file behind.
    EXPECT_FALSE(service.ConnectToDb());
    EXPECT_TRUE(folders_.Analytics().HasError("CONN_DB"));
    EXPECT_FALSE(fs::exists(folders_.WorkingCopy()));
    EXPECT_FALSE(service.IsConnected());
}

TEST_F(DataServiceStartTest, ManagerIsTheOneInstanceAndClosesTheConnection) {
    EXPECT_EQ(DatabaseManager::Instance(), nullptr);
    {
        DatabaseManager manager;
        EXPECT_EQ(DatabaseManager::Instance(), &manager);
        EXPECT_TRUE(manager.GetDataService().IsConnected());
        // The refused second manager must not replace or clear the registered first one, which the
        // next line checks.
        EXPECT_THROW(DatabaseManager second, std::logic_error);
        EXPECT_EQ(DatabaseManager::Instance(), &manager);
    }
    // Leaving the block destroys the manager, which must clear the instance so that another can be
    // created later.
    EXPECT_EQ(DatabaseManager::Instance(), nullptr);
    EXPECT_TRUE(log_.Contains(LogLevel::Info, "Database connection was closed"));
}

// The content is opened through a file URI: a folder name with URI characters must name the same
// folder, not add parameters or change the path.
TEST_F(DataServiceStartTest, ADataFolderNamedWithUriCharactersStillConnects) {
    test::TempFolder root;
    // In a URI the question mark starts parameters, the hash sign starts a fragment and %41
    // decodes to the letter A, so each has to be escaped to reach this folder. The last letter
    // adds a character outside ASCII.
    const fs::path folder = root / "shop ?mode=rw#top %41ß";
    // Replaces the candidate set by the fixture. The folder is only named here, so the start has
    // to create it.
    DataFolders::UseCandidates({folder});
    DataService service;
    EXPECT_TRUE(service.IsConnected());
    EXPECT_TRUE(log_.Contains(
        LogLevel::Info, "Database connected, Final PATH: " + (folder / DataService::DB_FILENAME).string()));
    EXPECT_FALSE(service.GetAllBaseShop().empty());
}
