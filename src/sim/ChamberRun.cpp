/*
 * Runs the test chamber in an engine of its own, apart from the usual data folder and preferences.
 * The constructor fills the type registry and the document library, Load opens the chamber scene,
 * and RunHeadless also steps it. Member order matters: the engine is declared last and so is
 * destroyed first, while the scratch folder goes last.
 */
#include "sim/ChamberRun.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "data/Guid.h"
#include "day/DayRegistry.h"
#include "screens/ScreensRegistry.h"
#include "sim/SimRegistry.h"
#include "storage/AssetBundleManager.h"
#include "storage/DataFolders.h"

namespace korv::sim {

ChamberRun::ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / ("korv-sim-" + data::Guid::NewGuid())) {
    std::filesystem::create_directories(path);
    storage::DataFolders::UseCandidates({path});
}

ChamberRun::ScratchFolder::~ScratchFolder() {
    storage::DataFolders::Reset();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The folder's controllers, then its templates; its scenes stay out.
void AddControllersAndTemplates(engine::DocumentLibrary& documents, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // directory_iterator gives no fixed order, so sorting makes the library fill the same way on
    // each run; stable_partition below keeps that order within both groups.
    std::sort(files.begin(), files.end());
    std::vector<engine::Document> parsed;
    for (const auto& file : files) {
        auto document = engine::Document::Parse(ReadText(file), file.string());
        if (document.Kind() != engine::DocumentKind::Scene)
            parsed.push_back(std::move(document));
    }
    std::stable_partition(parsed.begin(), parsed.end(),
                          [](const auto& d) { return d.Kind() == engine::DocumentKind::Controller; });
    for (auto& document : parsed)
        documents.Add(std::move(document));
}

}  // namespace

ChamberRun::ChamberRun(const ChamberDocument& chamber, const std::filesystem::path& scenesFolder) {
    preferences_.emplace(store_);
    day::DayRegistry::Register(engine_.Registry());
    screens::ScreensRegistry::Register(engine_.Registry());
    SimRegistry::Register(engine_.Registry());
    engine_.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    AddControllersAndTemplates(engine_.Documents(), scenesFolder);
    // The folder's own scenes were skipped above, so this edited copy is the only scene added
    // here.
    engine_.Documents().Add(chamber.Build());
}

ChamberRun::~ChamberRun() {
    // The scene is cleared while the memory store is still in place, so preferences its objects
    // may write during teardown stay in memory.
    engine_.Scene().Clear();
    preferences_.reset();
}

void ChamberRun::Load() {
    engine_.LoadScene(ChamberDocument::SCENE_NAME);
}

void ChamberRun::RunHeadless() {
    engine::HeadlessBackend backend(engine_);
    Load();
    backend.StepFor(HEADLESS_SECONDS);
}

}  // namespace korv::sim
