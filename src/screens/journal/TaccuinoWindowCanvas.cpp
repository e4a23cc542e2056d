/*
 * Runs the notebook window: it opens on one of four tabs, fills a two-page spread with records for
 * the current page number, turns pages and slides away on exit. Initialize sets `mode`, `page` and
 * `pageTotal`; PopulatePage then clears the spread and hands over to the filler for the mode,
 * which puts objects down through Place. Place fills the left page and then the right, tracked by
 * `currentPosition`, so ClearPage has to reset that before a spread is filled. Closing runs as a
 * timed routine, and the `closing` flag keeps out page keys and further exits until it ends.
 */
#include "screens/journal/TaccuinoWindowCanvas.h"

#include <algorithm>

#include "data/TutorialTip.h"
#include "day/LevelManager.h"
#include "day/MainGameDirector.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputState.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/EmployeeRecord.h"
#include "screens/journal/EventsWorldDetails.h"
#include "screens/journal/InventoryItemRecord.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "screens/shop/PCStory.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

namespace {

// Division rounded up: 5 rows at 2 a spread give (5 + 1) / 2 = 3. Zero rows give 0, which is why
// PageTotalFor raises the result to 1. `perSpread` must be positive.
int Spreads(int rows, int perSpread) {
    return (rows + perSpread - 1) / perSpread;
}

// The return after the switch serves a value outside the four tabs, which can arrive because
// InitializeWithSound casts a plain int. Such a value also gets zero rows, one page and an empty
// spread.
data::TutorialTip TipOf(data::NotebookTab tab) {
    switch (tab) {
        case data::NotebookTab::EMPLOYEES:
            return data::TutorialTip::EMPLOYEES;
        case data::NotebookTab::INVENTORY:
            return data::TutorialTip::INVENTORY;
        case data::NotebookTab::CHARACTER:
            return data::TutorialTip::PG_DETAILS;
        case data::NotebookTab::WORLD:
            return data::TutorialTip::EVENTS;
    }
    return data::TutorialTip::INVENTORY;
}

// The GameManager instance is used without a null check, so it must exist before a tab that reads
// the game is counted or filled.
data::Game& Game() {
    return rules::GameManager::Instance()->Game();
}

}  // namespace

// "Initialize" is bound to InitializeWithSound, which takes the tab as an int and plays the
// opening sound, and not to the two-argument Initialize. The three sounds go through setters that
// take the clip out of a ClipRef; the other properties bind straight to their members.
void TaccuinoWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("Initialize", &TaccuinoWindowCanvas::InitializeWithSound)
        .Handler("EmployeeButton", &TaccuinoWindowCanvas::EmployeeButton)
        .Handler("InventoryButton", &TaccuinoWindowCanvas::InventoryButton)
        .Handler("PCButton", &TaccuinoWindowCanvas::PCButton)
        .Handler("WorldButton", &TaccuinoWindowCanvas::WorldButton)
        .Handler("NextPage", &TaccuinoWindowCanvas::NextPage)
        .Handler("PrevPage", &TaccuinoWindowCanvas::PrevPage)
        .Handler("ExitWindow", &TaccuinoWindowCanvas::ExitWindow)
        .Handler("CloseByBackButton", &TaccuinoWindowCanvas::CloseByBackButton)
        .Handler("TaccuinoGo", &TaccuinoWindowCanvas::TaccuinoGo)
        .Handler("AnimationDone", &TaccuinoWindowCanvas::AnimationDone)
        .Property("taccuinoSound", &TaccuinoWindowCanvas::SetTaccuinoSound)
        .Property("pageSound", &TaccuinoWindowCanvas::SetPageSound)
        .Property("stopTaskSound", &TaccuinoWindowCanvas::SetStopTaskSound)
        .Property("listPrevButton", &TaccuinoWindowCanvas::listPrevButton)
        .Property("listNextButton", &TaccuinoWindowCanvas::listNextButton)
        .Property("employeeRecordPrefab", &TaccuinoWindowCanvas::employeeRecordPrefab)
        .Property("itemRecordPrefab", &TaccuinoWindowCanvas::itemRecordPrefab)
        .Property("pcInfoPrefab", &TaccuinoWindowCanvas::pcInfoPrefab)
        .Property("pcSkillsPrefab", &TaccuinoWindowCanvas::pcSkillsPrefab)
        .Property("pcStoryPrefab", &TaccuinoWindowCanvas::pcStoryPrefab)
        .Property("shopInfoPrefab", &TaccuinoWindowCanvas::shopInfoPrefab)
        .Property("eventsInfoPrefab", &TaccuinoWindowCanvas::eventsInfoPrefab)
        .Property("listEmptyPrefab", &TaccuinoWindowCanvas::listEmptyPrefab)
        .Property("exitButton", &TaccuinoWindowCanvas::exitButton)
        .Property("employeesButton", &TaccuinoWindowCanvas::employeesButton)
        .Property("inventoryButton", &TaccuinoWindowCanvas::inventoryButton)
        .Property("pcButton", &TaccuinoWindowCanvas::pcButton)
        .Property("worldButton", &TaccuinoWindowCanvas::worldButton)
        .Property("employeeActive", &TaccuinoWindowCanvas::employeeActive)
        .Property("inventoryActive", &TaccuinoWindowCanvas::inventoryActive)
        .Property("pcActive", &TaccuinoWindowCanvas::pcActive)
        .Property("worldActive", &TaccuinoWindowCanvas::worldActive)
        .Property("employeeInactive", &TaccuinoWindowCanvas::employeeInactive)
        .Property("inventoryInactive", &TaccuinoWindowCanvas::inventoryInactive)
        .Property("pcInactive", &TaccuinoWindowCanvas::pcInactive)
        .Property("worldInactive", &TaccuinoWindowCanvas::worldInactive)
        .Property("page1", &TaccuinoWindowCanvas::page1)
        .Property("page2", &TaccuinoWindowCanvas::page2)
        .Property("tableGameInfo", &TaccuinoWindowCanvas::tableGameInfo)
        .Property("startDayCanvas", &TaccuinoWindowCanvas::startDayCanvas);
}

void TaccuinoWindowCanvas::Awake() {
    instance = this;
}

void TaccuinoWindowCanvas::OnDestroy() {
    // Clears the pointer only while it still refers to this object, so a notebook that woke later
    // and took over `instance` stays registered.
    if (instance == this)
        instance = nullptr;
}

void TaccuinoWindowCanvas::Update() {
    // The keys act only when this notebook is the last object in the closable list; with another
    // window listed after it, or during the slide out, they are ignored.
    const auto windows = Scene().FindObjectsWithTag(day::LevelManager::CLOSABLE_TAG);
    if (closing || windows.empty() || windows.back() != &Owner())
        return;
    // The keys follow the arrows: a hidden arrow disables its key too, so keys and buttons offer
    // the same page turns.
    if (Input().GetKeyDown(engine::Key::PageDown) && Shown(listNextButton))
        NextPage();
    else if (Input().GetKeyDown(engine::Key::PageUp) && Shown(listPrevButton))
        PrevPage();
}

// Opens a tab at its first spread, and also serves to switch tabs while the notebook is open.
// `pageTotal` is worked out only here, whereas PopulatePage counts the rows afresh; if a list
// changes length while shown, another call is needed to bring the paging into line.
void TaccuinoWindowCanvas::Initialize(data::NotebookTab openMode, bool playSound) {
    // ExitWindow hides this button, so each opening has to bring it back.
    ShowButton(exitButton, true);
    if (playSound)
        PlayClip(taccuinoSound);
    mode = openMode;
    ButtonsUpdate(mode);
    page = 1;
    pageTotal = PageTotalFor(mode, RowCount(mode));
    PopulatePage();
    // The arrows are set after PopulatePage because PopulateWorld may show them itself; these two
    // lines settle the state for page 1. With a single spread both arrows end up hidden.
    ShowButton(listPrevButton, false);
    ShowButton(listNextButton, page != pageTotal);
    menus::TutorialWindowCanvas::ShowIfNotHidden(GetEngine(), TipOf(mode));
}

// Gives at least 1 for any tab, so page 1 exists even for an empty list. It must agree with the
// page arithmetic in the Populate methods, or the arrows would lead to blank spreads or stop short
// of the last rows.
int TaccuinoWindowCanvas::PageTotalFor(data::NotebookTab tab, int rows) {
    switch (tab) {
        case data::NotebookTab::EMPLOYEES:
        case data::NotebookTab::INVENTORY:
            return std::max(Spreads(rows, ITEMS_PER_PAGE), 1);
        case data::NotebookTab::CHARACTER:
            // The added 1 is the first spread, which holds the character's info and skills instead
            // of stories. Later spreads take 3 stories a side: 7 stories give 2 story spreads, 3
            // in total. With no stories the total is still 2.
            return std::max(Spreads(rows, 2 * STORIES_PER_PAGE), 1) + 1;
        case data::NotebookTab::WORLD:
            // The first spread has room for 3 events, as its left page holds the shop info; later
            // ones take 6. So 3 events fit on 1 spread, 4 need 2, and 10 leave 7 over, which need
            // 2 more, 3 in total.
            return rows <= EVENTS_PER_PAGE
                       ? 1
                       : std::max(Spreads(rows - EVENTS_PER_PAGE, 2 * EVENTS_PER_PAGE), 1) + 1;
    }
    return 1;
}

// The unit differs by tab: employees, items, visible story outcomes or events. PageTotalFor and
// the fillers both rely on this count, so they must keep using the same source.
int TaccuinoWindowCanvas::RowCount(data::NotebookTab tab) const {
    switch (tab) {
        case data::NotebookTab::EMPLOYEES:
            return rules::ShopManager::Instance()->TotalEmployeeCount();
        case data::NotebookTab::INVENTORY:
            return rules::ShopManager::Instance()->GetNumberOfItemsInInventory();
        case data::NotebookTab::CHARACTER:
            return Game().GetVisibleEncounterOutcomeListCount();
        case data::NotebookTab::WORLD:
            return static_cast<int>(Game().DirectEventList().size());
    }
    return 0;
}

// Puts one tab in front: its button stops responding, so it can't be pressed again, and its active
// picture replaces the inactive one. Each row of the table holds references to the member handles,
// and parts that don't resolve are skipped. A new tab needs a row here as well as a case in the
// switches.
void TaccuinoWindowCanvas::ButtonsUpdate(data::NotebookTab tab) {
    struct TabParts {
        data::NotebookTab tab;
        engine::Handle<engine::Button>& button;
        engine::Handle<engine::GameObject>& active;
        engine::Handle<engine::GameObject>& inactive;
    };
    TabParts tabs[] = {{data::NotebookTab::EMPLOYEES, employeesButton, employeeActive, employeeInactive},
                       {data::NotebookTab::INVENTORY, inventoryButton, inventoryActive, inventoryInactive},
                       {data::NotebookTab::CHARACTER, pcButton, pcActive, pcInactive},
                       {data::NotebookTab::WORLD, worldButton, worldActive, worldInactive}};
    for (TabParts& parts : tabs) {
        const bool inFront = parts.tab == tab;
        if (engine::Button* button = parts.button.Get())
            button->SetInteractable(!inFront);
        if (engine::GameObject* picture = parts.active.Get())
            picture->SetActive(inFront);
        if (engine::GameObject* picture = parts.inactive.Get())
            picture->SetActive(!inFront);
    }
}

// Redraws the spread for the current `mode` and `page` without changing either. Clearing comes
// first because it also sends placement back to the left page.
void TaccuinoWindowCanvas::PopulatePage() {
    ClearPage();
    switch (mode) {
        case data::NotebookTab::EMPLOYEES:
            return PopulateList(RowCount(mode), text::TextManager::NoHiredEmployees(), true);
        case data::NotebookTab::INVENTORY:
            return PopulateList(RowCount(mode), text::TextManager::NoItemsInInventory(), false);
        case data::NotebookTab::CHARACTER:
            return PopulateCharacter();
        case data::NotebookTab::WORLD:
            return PopulateWorld();
    }
}

// Shows the rows of this spread, or `emptyText` if none falls on it. `rows` must not exceed the
// length of the list being shown, as the indexes are not checked again.
void TaccuinoWindowCanvas::PopulateList(int rows, const std::string& emptyText, bool employees) {
    auto* shop = rules::ShopManager::Instance();
    // The employee list is fetched once ahead of the loop; for items it stays empty, and each row
    // reads the shop's inventory directly.
    const std::vector<data::Employee> staff =
        employees ? shop->TotalEmployeeList() : std::vector<data::Employee>{};
    bool placed = false;
    // Page 1 covers indexes 0 and 1, page 2 covers 2 and 3. With 3 rows, page 2 stops after index
    // 2 and the right page stays bare.
    for (int index = ITEMS_PER_PAGE * page - ITEMS_PER_PAGE; index < ITEMS_PER_PAGE * page && index < rows;
         ++index) {
        if (employees) {
            if (engine::GameObject* row = Place(employeeRecordPrefab))
                if (auto* record = row->GetComponent<EmployeeRecord>())
                    record->Initialize(staff[static_cast<std::size_t>(index)]);
        } else if (engine::GameObject* row = Place(itemRecordPrefab)) {
            if (auto* record = row->GetComponent<InventoryItemRecord>())
                record->Initialize(Game().Shop().InventoryList()[static_cast<std::size_t>(index)]);
        }
        // Set for each index reached, even if its prefab gave no object, so the empty text means
        // that there are no rows here and not that a record failed to appear.
        placed = true;
    }
    if (!placed)
        ShowEmptyListElement(emptyText);
}

// Page 1 takes the info on the left and the skills on the right. On later pages PCStory receives
// the notebook's page number, counted from 1 with the info spread included, and the side, 1 or 2.
void TaccuinoWindowCanvas::PopulateCharacter() {
    if (page == 1) {
        Place(pcInfoPrefab);
        Place(pcSkillsPrefab);
        return;
    }
    if (engine::GameObject* left = Place(pcStoryPrefab))
        left->GetComponent<shop::PCStory>()->Initialize(page, 1);
    // Counts the stories up to the end of the left page: 3 on page 2, 9 on page 3. The right side
    // is placed only if more exist, so 3 stories leave it bare on page 2 and a fourth fills it.
    if (STORIES_PER_PAGE + 2 * STORIES_PER_PAGE * (page - 2) < RowCount(mode))
        if (engine::GameObject* right = Place(pcStoryPrefab))
            right->GetComponent<shop::PCStory>()->Initialize(page, 2);
}

// Page 1 pairs the shop info with the first events; later pages hold events on both sides. The
// first events block is asked for as page 1, side 1, although it stands on the right.
void TaccuinoWindowCanvas::PopulateWorld() {
    const int events = RowCount(mode);
    if (page == 1) {
        Place(shopInfoPrefab);
    } else if (engine::GameObject* left = Place(eventsInfoPrefab)) {
        left->GetComponent<EventsWorldDetails>()->Initialize(page, 1);
    }
    // Tested again rather than joined to the branch above, because the left object must be placed
    // first: Place moves on to the right page only after a success.
    if (page == 1) {
        if (engine::GameObject* right = Place(eventsInfoPrefab))
            right->GetComponent<EventsWorldDetails>()->Initialize(1, 1);
    } else if (2 * EVENTS_PER_PAGE * (page - 1) < events) {
        if (engine::GameObject* right = Place(eventsInfoPrefab))
            right->GetComponent<EventsWorldDetails>()->Initialize(page, 2);
    }
    if (page > 1)
        ShowButton(listPrevButton, true);
    // The spreads up to this one hold 6 * page - 3 events: 3 on page 1, 9 on page 2. Any beyond
    // that bring up the next arrow.
    if (2 * EVENTS_PER_PAGE * page - EVENTS_PER_PAGE < events)
        ShowButton(listNextButton, true);
}

// Finds records by tag across the scene, not by walking the two pages, so an object put on a page
// without the tag would outlive the page turn.
void TaccuinoWindowCanvas::ClearPage() {
    currentPosition = 1;
    for (engine::GameObject* record : Scene().FindObjectsWithTag(RECORD_TAG))
        Destroy(*record);
}

// Anything but position 1 means the right page, so a third object on a spread would land there
// beside the second.
engine::GameObject* TaccuinoWindowCanvas::GetFirstFreePosition() {
    return currentPosition == 1 ? page1.Get() : page2.Get();
}

// Creates a record under the next free page and tags it for ClearPage. Returns null, leaving the
// position as it was, if the page or the prefab can't be had; the next record then takes that same
// place. Callers must check the result.
engine::GameObject* TaccuinoWindowCanvas::Place(const std::string& templateName) {
    engine::GameObject* position = GetFirstFreePosition();
    engine::GameObject* record = position ? GetEngine().Instantiate(templateName, position) : nullptr;
    if (!record)
        return nullptr;
    record->SetTag(RECORD_TAG);
    currentPosition = 2;
    return record;
}

// Goes back to the left page first, so that the message stands there whatever was placed before.
void TaccuinoWindowCanvas::ShowEmptyListElement(const std::string& text) {
    currentPosition = 1;
    engine::GameObject* empty = Place(listEmptyPrefab);
    if (engine::GameObject* label = empty ? empty->Find("Text") : nullptr)
        label->GetComponent<engine::Text>()->SetText(text);
}

// Like the other three tab buttons, starts again at the first spread; the page reached in the
// previous tab is not remembered.
void TaccuinoWindowCanvas::EmployeeButton() {
    Initialize(data::NotebookTab::EMPLOYEES, true);
}

void TaccuinoWindowCanvas::InventoryButton() {
    Initialize(data::NotebookTab::INVENTORY, true);
}

void TaccuinoWindowCanvas::PCButton() {
    Initialize(data::NotebookTab::CHARACTER, true);
}

void TaccuinoWindowCanvas::WorldButton() {
    Initialize(data::NotebookTab::WORLD, true);
}

void TaccuinoWindowCanvas::NextPage() {
    if (page >= pageTotal)
        return;
    PlayClip(pageSound);
    // Moving forward from any page leaves one behind it, so the previous arrow can be shown before
    // the page is filled.
    ShowButton(listPrevButton, true);
    ++page;
    PopulatePage();
    // Checked after filling, so that the last spread ends without a next arrow whatever the filler
    // showed.
    if (page == pageTotal)
        ShowButton(listNextButton, false);
}

void TaccuinoWindowCanvas::PrevPage() {
    if (page <= 1)
        return;
    PlayClip(pageSound);
    // Shown before the step back, since the page being left now lies ahead.
    ShowButton(listNextButton, true);
    --page;
    PopulatePage();
    if (page == pageTotal)
        ShowButton(listNextButton, false);
    if (page == 1)
        ShowButton(listPrevButton, false);
}

void TaccuinoWindowCanvas::ExitWindow() {
    if (closing)
        return;
    // Set before the routine starts, so a second press or back key during the wait can't start a
    // second one.
    closing = true;
    ShowButton(exitButton, false);
    StartRoutine(Close());
}

// Starts the slide, waits half a second of real time, then empties the pages and lets the screen
// behind move before hiding the notebook.
engine::Routine TaccuinoWindowCanvas::Close() {
    TaccuinoGo();
    co_await engine::WaitForSecondsRealtime{CLOSING_SECONDS};
    ClearPage();
    // Must be reset before the object is hidden, as nothing after that would run; a flag left set
    // would make the next opening ignore page keys and exits.
    closing = false;
    auto* director = day::MainGameDirector::Instance();
    // The two phases are tested separately, and each trigger is skipped if its object or animator
    // is absent. Without a director the notebook simply hides.
    if (director && director->IsStartDay())
        if (engine::GameObject* canvas = startDayCanvas.Get())
            if (auto* animator = canvas->GetComponent<engine::Animator>())
                animator->SetTrigger("move");
    if (director && director->IsMainGame())
        if (engine::GameObject* table = tableGameInfo.Get())
            if (auto* animator = table->GetComponent<engine::Animator>())
                animator->SetTrigger("taccuinoMGGoIn");
    // Hiding ends this routine, so it comes last.
    Owner().SetActive(false);
}

// Raises the flag that AnimationDone lowers; while it stays up, raising it again would change
// nothing for the animator.
void TaccuinoWindowCanvas::TaccuinoGo() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("move", true);
}

void TaccuinoWindowCanvas::AnimationDone() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetBool("move", false);
}

void TaccuinoWindowCanvas::PlayStopTaskSound() {
    PlayClip(stopTaskSound);
}

// All the notebook's sounds share one AudioSource, so each call replaces the clip set before. A
// missing source or clip means silence.
void TaccuinoWindowCanvas::PlayClip(const engine::AudioClipPtr& clip) {
    engine::AudioSource* source = Sfx();
    if (!source || !clip)
        return;
    source->SetClip(clip);
    ScreenUtils::PlayEffectAudioSource(source);
}

// A handle that no longer resolves counts as hidden, which also turns off the matching page key.
bool TaccuinoWindowCanvas::Shown(const engine::Handle<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b && b->Owner().ActiveSelf();
}

void TaccuinoWindowCanvas::ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get())
        b->Owner().SetActive(shown);
}

}  // namespace korv::screens::journal
