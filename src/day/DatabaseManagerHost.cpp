/*
 * Creates the database manager once the single-instance claim succeeds, then adds the save folder
 * notice if the manager's data service shows that the game cannot be saved.
 */
#include "day/DatabaseManagerHost.h"

#include "day/SaveFolderNotice.h"
#include "engine/SingleInstance.h"

namespace korv::day {

void DatabaseManagerHost::Awake() {
    if (!engine::SingleInstance<DatabaseManagerHost>::Claim(*this, true))
        return;
    manager = std::make_unique<storage::DatabaseManager>();
    if (SaveFolderNotice::GameCannotBeSaved(manager->GetDataService()))
        Owner().AddComponent<SaveFolderNotice>();
}

void DatabaseManagerHost::OnDestroy() {
    // A copy that lost the claim holds no manager, so this does nothing there.
    manager.reset();
}

}  // namespace korv::day
