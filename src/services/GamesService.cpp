/*
 * Keeps the run's games service in one function-local static, which Current fills on demand and
 * Use replaces.
 */
#include "services/GamesService.h"

#include "services/LocalGamesService.h"

namespace korv::services {

namespace {

std::shared_ptr<GamesService>& Chosen() {
    static std::shared_ptr<GamesService> chosen;
    return chosen;
}

}  // namespace

std::shared_ptr<GamesService> GamesService::Current() {
    // Also true after Use was given null, so the next call builds a fresh local service.
    if (!Chosen())
        Chosen() = std::make_shared<LocalGamesService>(
            LocalGamesService::Settings{.folder = LocalGamesService::DefaultFolder()});
    return Chosen();
}

void GamesService::Use(std::shared_ptr<GamesService> service) {
    Chosen() = std::move(service);
}

}  // namespace korv::services
