#pragma once

#include <string_view>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// The storage unit's door on the storage page: its animation rolls it up with a rattle.
class StorageAuctionDoor final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "StorageAuctionDoor";
    static void Describe(engine::TypeBuilder& type);

    void PlayStorageDoorSound();

private:
    void SetStorageDoorSound(engine::ClipRef v) { storageDoorSound = std::move(v.clip); }

    engine::AudioClipPtr storageDoorSound;
};

}  // namespace korv::screens::journal
