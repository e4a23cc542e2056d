#pragma once

#include <string>
#include <string_view>

#include "data/NotebookTab.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace korv::screens::journal {

/// The player's notebook: four tabs, two records a spread, paging, and a short slide in and out.
/// Every object placed on its pages carries RECORD_TAG, by which the pages are cleared.
class TaccuinoWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TaccuinoWindowCanvas";
    static constexpr int ITEMS_PER_PAGE = 2;
    static constexpr int EVENTS_PER_PAGE = 3;
    static constexpr int STORIES_PER_PAGE = 3;
    static constexpr const char* RECORD_TAG = "TaccuinoRecord";
    static constexpr float CLOSING_SECONDS = 0.5f;
    static void Describe(engine::TypeBuilder& type);

    static TaccuinoWindowCanvas* Instance() { return instance; }

    void Initialize(data::NotebookTab openMode, bool playSound);
    /// The table's and the start of day's call: the tab, with the opening sound.
    void InitializeWithSound(int openMode) { Initialize(static_cast<data::NotebookTab>(openMode), true); }
    void PopulatePage();
    void ClearPage();
    void EmployeeButton();
    void InventoryButton();
    void PCButton();
    void WorldButton();
    void NextPage();
    void PrevPage();
    /// Closes once: while the slide out runs, further presses and back keys change nothing.
    void ExitWindow();
    void CloseByBackButton() { ExitWindow(); }
    void TaccuinoGo();
    void AnimationDone();
    void PlayStopTaskSound();

    data::NotebookTab Mode() const { return mode; }
    int Page() const { return page; }
    int PageTotal() const { return pageTotal; }
    bool Closing() const { return closing; }
    engine::AudioSource* Sfx() const { return GetComponent<engine::AudioSource>(); }
    /// The spreads of a tab with that many rows (employees, items, visible stories or events).
    static int PageTotalFor(data::NotebookTab tab, int rows);

protected:
    void Awake() override;
    void OnDestroy() override;
    /// Page Down and Page Up turn the pages while no window lies over the notebook.
    void Update() override;

private:
    void ButtonsUpdate(data::NotebookTab tab);
    void PopulateList(int rows, const std::string& emptyText, bool employees);
    void PopulateCharacter();
    void PopulateWorld();
    engine::GameObject* GetFirstFreePosition();
    engine::GameObject* Place(const std::string& templateName);
    void ShowEmptyListElement(const std::string& text);
    void PlayClip(const engine::AudioClipPtr& clip);
    void ShowButton(const engine::Handle<engine::Button>& button, bool shown);
    static bool Shown(const engine::Handle<engine::Button>& button);
    int RowCount(data::NotebookTab tab) const;
    engine::Routine Close();

    void SetTaccuinoSound(engine::ClipRef v) { taccuinoSound = std::move(v.clip); }
    void SetPageSound(engine::ClipRef v) { pageSound = std::move(v.clip); }
    void SetStopTaskSound(engine::ClipRef v) { stopTaskSound = std::move(v.clip); }

    static inline TaccuinoWindowCanvas* instance = nullptr;

    data::NotebookTab mode = data::NotebookTab::INVENTORY;
    int page = 1;
    int pageTotal = 1;
    int currentPosition = 1;
    engine::AudioClipPtr taccuinoSound, pageSound, stopTaskSound;
    engine::Handle<engine::Button> listPrevButton, listNextButton;
    std::string employeeRecordPrefab, itemRecordPrefab, pcInfoPrefab, pcSkillsPrefab, pcStoryPrefab,
        shopInfoPrefab, eventsInfoPrefab, listEmptyPrefab;
    engine::Handle<engine::Button> exitButton;
    engine::Handle<engine::Button> employeesButton, inventoryButton, pcButton, worldButton;
    engine::Handle<engine::GameObject> employeeActive, inventoryActive, pcActive, worldActive;
    engine::Handle<engine::GameObject> employeeInactive, inventoryInactive, pcInactive, worldInactive;
    engine::Handle<engine::GameObject> page1, page2;
    engine::Handle<engine::GameObject> tableGameInfo, startDayCanvas;
    bool closing = false;
};

}  // namespace korv::screens::journal
