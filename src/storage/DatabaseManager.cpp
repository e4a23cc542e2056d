#include "storage/DatabaseManager.h"

#include <stdexcept>

#include "data/Log.h"

namespace korv::storage {

DatabaseManager* DatabaseManager::instance = nullptr;

// The content and its sources are read in the en-US culture. Nothing needs setting for that here:
// numbers are parsed with std::from_chars and written with std::to_chars, which ignore the locale
// and read and write exactly what en-US does for plain numbers (digits, a leading minus, "." as the
// decimal point, no grouping), and keys and member names are compared and cased in ASCII only.
DatabaseManager::DatabaseManager() {
    if (instance)
        throw std::logic_error("a DatabaseManager is already live");
    dataservice = std::make_unique<DataService>();
    instance = this;
}

DatabaseManager::~DatabaseManager() {
    if (dataservice) {
        dataservice->CloseConnection();
        data::Log::Info("Database connection was closed");
    }
    if (instance == this)
        instance = nullptr;
}

DatabaseManager* DatabaseManager::Instance() {
    return instance;
}

}  // namespace korv::storage
