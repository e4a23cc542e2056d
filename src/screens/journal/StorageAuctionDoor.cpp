/*
 * Plays the door's clip on the audio source of its own object when the handler is called by name.
 */
#include "screens/journal/StorageAuctionDoor.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"

namespace korv::screens::journal {

void StorageAuctionDoor::Describe(engine::TypeBuilder& type) {
    type.Handler("PlayStorageDoorSound", &StorageAuctionDoor::PlayStorageDoorSound)
        .Property("storageDoorSound", &StorageAuctionDoor::SetStorageDoorSound);
}

// Does nothing without a source or a clip. The clip is set first because playing takes just the
// source.
void StorageAuctionDoor::PlayStorageDoorSound() {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source || !storageDoorSound)
        return;
    source->SetClip(storageDoorSound);
    ScreenUtils::PlayEffectAudioSource(source);
}

}  // namespace korv::screens::journal
