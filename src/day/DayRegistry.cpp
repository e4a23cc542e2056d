/*
 * Registers the types that the day's documents refer to, in two kinds: components through Register
 * and state hooks through RegisterHook. DayComponents and the platform services add their own
 * shares first, and the day's remaining types follow.
 */
#include "day/DayRegistry.h"

#include "day/CurrentDate.h"
#include "day/DatabaseManagerHost.h"
#include "day/DayComponents.h"
#include "day/DirectEventManagerHost.h"
#include "day/EndDayManager.h"
#include "day/GameManagerHost.h"
#include "day/LevelManager.h"
#include "day/MGD_EndDay.h"
#include "day/MGD_EndGameLose.h"
#include "day/MGD_EndGameWin.h"
#include "day/MGD_GameStart.h"
#include "day/MGD_MainGame.h"
#include "day/MGD_StartDay.h"
#include "day/MainGameDirector.h"
#include "day/PCManagerHost.h"
#include "day/ShopManagerHost.h"
#include "day/StartDayManager.h"
#include "services/ServicesRegistry.h"
#include "storage/AssetBundleManager.h"

namespace korv::day {

void DayRegistry::Register(engine::ComponentRegistry& registry) {
    // This covers NPCQueue and TradeManager, which is why they are missing from the list below.
    DayComponents::Register(registry);
    // The platform services' managers live in the first scene beside the day's.
    services::ServicesRegistry::Register(registry);
    registry.Register<storage::AssetBundleManager>();
    // The host's TYPE_NAME is "DatabaseManager", without the "Host" of its class, and
    // DirectEventManagerHost follows the same pattern. Renaming a host class therefore leaves that
    // name as it was.
    registry.Register<DatabaseManagerHost>();
    registry.Register<GameManagerHost>();
    registry.Register<ShopManagerHost>();
    registry.Register<PCManagerHost>();
    registry.Register<LevelManager>();
    registry.Register<MainGameDirector>();
    registry.Register<StartDayManager>();
    registry.Register<EndDayManager>();
    registry.Register<DirectEventManagerHost>();
    registry.Register<CurrentDate>();
    registry.RegisterHook<MGD_GameStart>();
    registry.RegisterHook<MGD_StartDay>();
    registry.RegisterHook<MGD_MainGame>();
    registry.RegisterHook<MGD_EndDay>();
    registry.RegisterHook<MGD_EndGameWin>();
    registry.RegisterHook<MGD_EndGameLose>();
}

}  // namespace korv::day
