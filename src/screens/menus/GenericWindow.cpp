/*
 * Fills a message window with a title and a text, and on OK destroys it and, if the last print
 * asked for it, opens a second window of the same class with the level-up texts. PrintOnWindow
 * stores that request and OkButton reads it. Labels and the close button are looked up by path at
 * each call, and one that is not found is skipped.
 */
#include "screens/menus/GenericWindow.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"
#include "storage/AssetBundleManager.h"
#include "text/JournalTexts.h"

namespace korv::screens::menus {

void GenericWindow::Describe(engine::TypeBuilder& type) {
    type.Property("specialBlip", &GenericWindow::SetSpecialBlip)
        .Handler("OkButton", &GenericWindow::OkButton)
        .Handler("CloseByBackButton", &GenericWindow::CloseByBackButton);
}

void GenericWindow::PrintOnWindow(const std::string& title, const std::string& description, bool makeSound,
                                  bool nextLvlMessage) {
    doNextLevelMessage = nextLvlMessage;
    if (makeSound)
        ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
    SetTitle(title);
    SetDescription(description);
}

void GenericWindow::SetTextAt(const char* path, const std::string& text) {
    if (engine::GameObject* object = Owner().Find(path))
        if (auto* label = object->GetComponent<engine::Text>())
            label->SetText(text);
}

void GenericWindow::SetTitle(const std::string& text) {
    SetTextAt(TITLE_PATH, text);
}

void GenericWindow::SetDescription(const std::string& text) {
    SetTextAt(DESCRIPTION_PATH, text);
}

void GenericWindow::DisableOkButton() {
    if (engine::GameObject* object = Owner().Find(X_BUTTON_PATH))
        if (auto* button = object->GetComponent<engine::Button>())
            button->SetInteractable(false);
}

void GenericWindow::OkButton() {
    // Ends a second press on a window already marked for destruction, which could otherwise open
    // the level-up window twice.
    if (Owner().PendingDestroy())
        return;
    Destroy(Owner());
    if (!doNextLevelMessage)
        return;
    auto* next =
        ScreenUtils::OpenWindowWith<GenericWindow>(GetEngine(), storage::AssetBundleManager::GENERIC_WINDOW);
    if (!next)
        return;
    // The clip must be in place before PrintOnWindow, which starts the sound.
    if (auto* source = next->GetComponent<engine::AudioSource>(); source && specialBlip)
        source->SetClip(specialBlip);
    // The last argument is false, so closing the level-up window opens no third one.
    next->PrintOnWindow(text::JournalTexts::NextLevelReachedTitle(),
                        text::JournalTexts::NextLevelReachedDescription(), true, false);
}

}  // namespace korv::screens::menus
