#pragma once

#include <memory>

#include "storage/DataService.h"

namespace korv::storage {

/// The one owner of the content database for the whole run: making it makes the DataService (the
/// working copy, the connection, the caches); destroying it closes the connection.
///
/// A plain object for now. The engine will host it in a persistent scene component that, when it
/// is created, destroys its own object if Instance() is already live, else keeps its object across
/// scene loads and makes the DatabaseManager; the component's destruction destroys it. Tests make
/// and destroy one directly.
class DatabaseManager {
public:
    /// Throws std::logic_error while another manager is live.
    DatabaseManager();
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    /// The live manager, or nullptr.
    static DatabaseManager* Instance();
    DataService& GetDataService() { return *dataservice; }

private:
    static DatabaseManager* instance;
    std::unique_ptr<DataService> dataservice;
};

}  // namespace korv::storage
