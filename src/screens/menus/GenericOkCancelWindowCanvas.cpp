/*
 * Lets one OK and Cancel window serve two different questions. An Initialize call has to come
 * first: it records which question is asked and sets the texts through the GenericWindow on the
 * same object. OkButton then uses that record to call the component that asked, with its go-ahead
 * argument set, while Cancel only closes the window.
 */
#include "screens/menus/GenericOkCancelWindowCanvas.h"

#include <stdexcept>

#include "data/Log.h"
#include "engine/SceneGraph.h"
#include "screens/menus/GPGWindowCanvas.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/MainMenuManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using text::WindowTexts;

void GenericOkCancelWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("OkButton", &GenericOkCancelWindowCanvas::OkButton)
        .Handler("CancelButton", &GenericOkCancelWindowCanvas::CancelButton)
        .Handler("CloseByBackButton", &GenericOkCancelWindowCanvas::CloseByBackButton);
}

void GenericOkCancelWindowCanvas::SetTexts(const std::string& title, const std::string& description) {
    // Without a GenericWindow the texts stay as they are, but the question is already recorded, so
    // OK still works.
    if (auto* window = GetComponent<GenericWindow>()) {
        window->SetTitle(title);
        window->SetDescription(description);
    }
}

void GenericOkCancelWindowCanvas::InitializeForGPGDownloadOverrideLocalSave() {
    specificWindowInitialization = SpecificWindowInitialization::GPG_DOWNLOAD_OVERRIDE_LOCAL_SAVE;
    SetTexts(WindowTexts::GPGCloudDownloadOverrideSaveTitle(),
             WindowTexts::GPGCloudDownloadOverrideSaveDescription());
}

void GenericOkCancelWindowCanvas::InitializeForMainMenuOverrideSave() {
    specificWindowInitialization = SpecificWindowInitialization::MAIN_MENU_OVERRIDE_SAVE;
    SetTexts(WindowTexts::MainMenuOverrideSaveTitle(), WindowTexts::MainMenuOverrideSaveDescription());
}

void GenericOkCancelWindowCanvas::OkButton() {
    // Pressing OK before an Initialize call is a programming error; the throw leaves the window
    // open.
    if (!specificWindowInitialization)
        throw std::logic_error("SpecificWindowInitialization unknown in GenericOkCancelWindowCanvas!");
    switch (*specificWindowInitialization) {
        case SpecificWindowInitialization::GPG_DOWNLOAD_OVERRIDE_LOCAL_SAVE:
            // The asker is looked up at the press and not stored, so one that has since gone is
            // logged instead of called. Passing true matters: false would find the local save
            // again and reopen this question.
            if (auto* window = Scene().FindObjectOfType<GPGWindowCanvas>())
                window->DownloadFromCloud(true);
            else
                data::Log::Error("The games-service window that asked for the download is gone");
            break;
        case SpecificWindowInitialization::MAIN_MENU_OVERRIDE_SAVE:
            if (auto* menu = Scene().FindObjectOfType<MainMenuManager>())
                menu->StartGame(true);
            else
                data::Log::Error("The main menu that asked for a new game is gone");
            break;
    }
    // Reached whether or not the asker was found, so the question closes either way.
    Destroy(Owner());
}

void GenericOkCancelWindowCanvas::CancelButton() {
    Destroy(Owner());
}

}  // namespace korv::screens::menus
