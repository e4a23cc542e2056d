/*
 * Checks that the manager writes errors and caught exceptions, but no lesser log lines, to its
 * file. The fixture puts one manager into a scene; tests log or let a component throw, and
 * ErrorLog flushes before reading the file. Clearing the scene destroys the manager, which closes
 * the file.
 */
#include "services/ExceptionManager.h"

#include <regex>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "services/ServicesFixture.h"

namespace korv::services::test {
namespace {

struct Thrower : engine::Component {
    static constexpr std::string_view TYPE_NAME = "Thrower";
    // Throws in every frame it is active, so the test deactivates its object after one step to
    // keep the file at one entry.
    void Update() override { throw std::runtime_error("broken on purpose"); }
};

class ExceptionManagerTest : public ServicesTest {
protected:
    ExceptionManagerTest() {
        manager = &engine.Scene().CreateObject("ExceptionManager").AddComponent<ExceptionManager>();
    }
    ~ExceptionManagerTest() override { engine.Scene().Clear(); }

    std::string ErrorLog() {
        manager->Flush();
        return ReadFile(folder / ExceptionManager::EXCEPTIONS_FILENAME);
    }

    engine::Engine engine;
    engine::HeadlessBackend headless{engine};
    ExceptionManager* manager = nullptr;
};

TEST_F(ExceptionManagerTest, OnlyErrorsAndCaughtExceptionsAreWrittenEachWithItsStack) {
    data::Log::Info("an information line");
    data::Log::Warning("a warning");
    EXPECT_EQ(ErrorLog(), "");

    engine::GameObject& bad = engine.Scene().CreateObject("Bad");
    bad.AddComponent<Thrower>();
    headless.Step();
    bad.SetActive(false);
    std::string log = ErrorLog();
    std::smatch entry;
    ASSERT_TRUE(
        std::regex_search(log, entry,
                          std::regex(R"(^\d{14} - Exception: Exception in Update of Bad \(Thrower\): )"
                                     R"(broken on purpose\n  at [^\n]+\n)")))
        << log;
    // Looks for another entry behind the matched one; the match's length serves as the start
    // position.
    EXPECT_EQ(log.find(" - Exception: ", entry.length()), std::string::npos) << "one entry";

    data::Log::Error("the save cannot be written");
    log = ErrorLog();
    EXPECT_TRUE(std::regex_search(log, std::regex(R"(\n\d{14} - Error: the save cannot be written\n  at )")))
        << log;
}

TEST_F(ExceptionManagerTest, ASecondCopyGoesAndTheFirstClosesItsFileWithALine) {
    engine::GameObject& second = engine.Scene().CreateObject("Another");
    second.AddComponent<ExceptionManager>();
    // The second copy is removed within this frame, object included, and the first stays the
    // instance.
    headless.Step();
    EXPECT_EQ(ExceptionManager::Instance(), manager);
    EXPECT_EQ(engine.Scene().Find("Another"), nullptr);
    data::LogCapture log;
    engine.Scene().Clear();
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "Exception Handler file was closed"));
    // The manager is gone by now, so this line must no longer reach the file, and the fixture's
    // pointer to it must not be used.
    data::Log::Error("after the close");
    EXPECT_EQ(ReadFile(folder / ExceptionManager::EXCEPTIONS_FILENAME).find("after the close"),
              std::string::npos);
}

}  // namespace
}  // namespace korv::services::test
