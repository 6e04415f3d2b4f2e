/*
 * Shows named pages and ends them by hand, by a timer or by a broadcast action. TutorialManager
 * finds a page by name and calls Begin, which switches it on, starts its timer and registers its
 * action with the manager. Each of these ways leads to End, which acts only while the page is
 * showing, so a late timer or broadcast does nothing. The end event comes at once or, when an
 * enabled animator plays the hide animation, from OnTutorialHidden. A manager that is disabled
 * lets no page begin.
 */
#include "menus/tutorials/TutorialPages.h"

#include "engine/Core.h"
#include "engine/animation/Animator.h"

namespace magpie {

// A page

void TutorialPage::OnCreate() { _animator = Owner().Get<Animator>(); }

void TutorialPage::OnEnable() {
    // A timer that a switch-off stopped: one that had begun to wait ends the page now, one that had not starts over.
    if (!std::exchange(timerPending_, false)) return;
    if (timerBegan_) return End();
    StartTimer();
}

void TutorialPage::StartTimer() {
    StopSequence(_endAfterTimeCoroutine);
    timerPending_ = true;
    // A timer asked for while the page is switched off cannot run yet: it waits its whole period once it can.
    timerBegan_ = Owner().ActiveInHierarchy();
    _endAfterTimeCoroutine = timerBegan_ ? StartSequence(EndAfter(TimerPeriod)) : SequenceId::None;
}

void TutorialPage::Begin() {
    const auto& registry = TutorialManager::_instance;
    // A page without a manager may still show; a manager refuses only when it has been disabled.
    if (_isShowing || (registry && !registry->IsTutorialManagerEnabled())) return;
    _isShowing = true;
    if (ToggleActive) {
        // Switched on before StartTimer, which otherwise finds the object inactive and puts the
        // wait off until OnEnable.
        Owner().SetActive(true);
        if (_animator && _animator->Enabled()) _animator->SetTrigger("showTutorial");
    }
    OnBeginEvent.Invoke();
    if (EnableTimer) StartTimer();
    if (EnableAction && registry) registry->AddAwaitingActionForTutorial(*this, AwaitingAction);
    if (PauseTime) Time::SetScale(0);
}

Sequence TutorialPage::EndAfter(float seconds) {
    co_await RealSeconds(seconds);
    timerPending_ = false;
    // Cleared before End, whose Hide would otherwise stop the very sequence that is running here.
    _endAfterTimeCoroutine = SequenceId::None;
    End();
}

void TutorialPage::End() {
    if (!_isShowing) return;
    _isShowing = false;
    if (PauseTime) Time::SetScale(1);
    // Fired with _isShowing already false, so a listener can begin this page again.
    if (Hide()) OnEndEvent.Invoke();
}

void TutorialPage::Cancel() {
    if (!_isShowing) return;
    _isShowing = false;
    Hide();
}

bool TutorialPage::Hide() {
    StopSequence(std::exchange(_endAfterTimeCoroutine, SequenceId::None));
    timerPending_ = false;
    if (!ToggleActive) return true;
    if (_animator && _animator->Enabled()) {
        _animator->SetTrigger("hideTutorial");
        return false;
    }
    Owner().SetActive(false);
    return true;
}

void TutorialPage::OnTutorialHidden() {
    Owner().SetActive(false);
    OnEndEvent.Invoke();
}

// The registry

void TutorialManager::OnCreate() {
    _instance = this;
    if (_buttonFindTutorialPagesInChildren) return FindTutorialPagesInChildren();
    RecoverTutorialPages();
}

void TutorialManager::Register(const std::string& name, TutorialPage& page) {
    // try_emplace leaves an existing entry alone, so the first page of a name wins.
    if (!_tutorialPages.try_emplace(name, page).second) Log::Error("Duplicate Tutorial Name found: {}", name);
}

void TutorialManager::RecoverTutorialPages() {
    _tutorialPages.clear();
    for (const TutorialPageWithName& entry : _tutorialPageEntries)
        if (entry.TutorialPage) Register(entry.Name, *entry.TutorialPage);
}

void TutorialManager::FindTutorialPagesInChildren() {
    _tutorialPages.clear();
    _tutorialPageEntries.clear();
    for (TutorialPage* page : Owner().GetAllInChildren<TutorialPage>(Search::IncludeInactive)) {
        if (_tutorialPages.contains(page->Name)) {
            Log::Error("Duplicate Tutorial Name found: {}", page->Name);
            continue;
        }
        Register(page->Name, *page);
        _tutorialPageEntries.push_back({page->Name, *page});
    }
}

TutorialPage* TutorialManager::Named(const std::string& name) const {
    const auto page = _tutorialPages.find(name);
    if (page == _tutorialPages.end() || !page->second) {
        Log::Error("There is no tutorial page \"{}\"", name);
        return nullptr;
    }
    return page->second.Get();
}

void TutorialManager::ShowTutorial(const std::string& name) {
    if (auto* page = Named(name)) page->Begin();
}

void TutorialManager::HideTutorial(const std::string& name) {
    if (auto* page = Named(name)) page->End();
}

void TutorialManager::CancelTutorial(const std::string& name) {
    if (auto* page = Named(name)) page->Cancel();
}

void TutorialManager::CancelAllTutorials() {
    for (const auto& [name, page] : _tutorialPages)
        if (page) page->Cancel();
}

void TutorialManager::DeactivateTutorialPages() {
    for (const auto& [name, page] : _tutorialPages)
        if (page) page->Owner().SetActive(false);
}

void TutorialManager::AddAwaitingActionForTutorial(TutorialPage& page, const std::string& action) {
    // This keeps one entry per page: registering it for "jump" and then "run" leaves it waiting
    // for "run" alone.
    const auto entry = std::ranges::find_if(TutorialsAwaitingAction, [&page](const TutorialAwaitingAction& waiting) {
        return waiting.TutorialPage.Get() == &page;
    });
    if (entry != TutorialsAwaitingAction.end())
        entry->AwaitingAction = action;
    else
        TutorialsAwaitingAction.push_back({action, page});
}

void TutorialManager::BroadcastTutorialAction(const std::string& action) {
    // Ending a page may start another that waits for this very action; that one waits for the next broadcast.
    std::vector<Ref<TutorialPage>> ended;
    for (const TutorialAwaitingAction& waiting : TutorialsAwaitingAction)
        if (waiting.AwaitingAction == action) ended.push_back(waiting.TutorialPage);
    // If A and B wait for "jump" and C for "run", a broadcast of "jump" removes A and B and leaves
    // C. This must come before the ending, or an entry that an end event adds for an ended page
    // would be lost.
    std::erase_if(TutorialsAwaitingAction, [&](const TutorialAwaitingAction& waiting) {
        return std::ranges::find(ended, waiting.TutorialPage) != ended.end();
    });
    for (const Ref<TutorialPage>& page : ended)
        if (page) page->End();
}

void TutorialManager::DisableTutorialManager() {
    // Cleared first, so that Begin refuses any page asked for while the others are cancelled.
    _isEnabled = false;
    CancelAllTutorials();
}

// The menu's hint

void MainMenuTutorialScript::OnStart() {
    // The first start finds no 1 stored and leaves the hint on; the next start finds it, switches
    // the hint off and shows Mask. Hints with the same ID share this state.
    if (Prefs::GetInt(ID) == 1) {
        if (Mask) Mask->SetActive(true);
        Owner().SetActive(false);
    }
    Prefs::SetInt(ID, 1);
}

} // namespace magpie
