#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The two-button question before a save is replaced.
class GenericOkCancelWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GenericOkCancelWindowCanvas";
    enum class SpecificWindowInitialization {
        GPG_DOWNLOAD_OVERRIDE_LOCAL_SAVE = 0,
        MAIN_MENU_OVERRIDE_SAVE = 1
    };
    static void Describe(engine::TypeBuilder& type);

    void InitializeForGPGDownloadOverrideLocalSave();
    void InitializeForMainMenuOverrideSave();
    /// Goes on with what was asked, when the screen that asked is still there; raises without
    /// an initialization.
    void OkButton();
    void CancelButton();
    /// The back key answers Cancel.
    void CloseByBackButton() { CancelButton(); }

private:
    void SetTexts(const std::string& title, const std::string& description);

    std::optional<SpecificWindowInitialization> specificWindowInitialization;
};

}  // namespace korv::screens::menus
