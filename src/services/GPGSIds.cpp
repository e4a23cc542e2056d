/*
 * Makes the games service's identifier: "grp." goes in front on the iPhone, and other platforms
 * use the game's own.
 */
#include "services/GPGSIds.h"

#include "data/Platform.h"

namespace korv::services {

std::string GPGSIds::ServiceIdentifier(std::string_view gameIdentifier) {
    if (data::PlatformProfile::Current() == data::Platform::IPhone)
        return std::string(IPHONE_GROUP_PREFIX) + std::string(gameIdentifier);
    return std::string(gameIdentifier);
}

}  // namespace korv::services
