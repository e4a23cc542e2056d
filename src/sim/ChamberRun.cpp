#include "sim/ChamberRun.h"

#include "data/Guid.h"
#include "day/DayRegistry.h"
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
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

ChamberRun::ChamberRun(const ChamberDocument& chamber) {
    preferences_.emplace(store_);
    day::DayRegistry::Register(engine_.Registry());
    SimRegistry::Register(engine_.Registry());
    engine_.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    engine_.Documents().Add(chamber.Build());
}

ChamberRun::~ChamberRun() {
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
