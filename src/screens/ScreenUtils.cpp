/*
 * Reads the effects volume anew before each play, so a changed option is heard from the next sound
 * on, and leaves the making of windows to the asset bundles.
 */
#include "screens/ScreenUtils.h"

#include "storage/AssetBundleManager.h"
#include "storage/OptionsService.h"

namespace korv::screens {

void ScreenUtils::PlayEffectAudioSource(engine::AudioSource* source) {
    if (!source)
        return;
    source->SetVolume(storage::OptionsService::EffectsVolume());
    source->Play();
}

engine::GameObject* ScreenUtils::OpenWindow(engine::Engine& engine, std::string_view templateName) {
    return storage::AssetBundleManager::InstantiateWindow(engine, templateName);
}

}  // namespace korv::screens
