#pragma once

// Named tutorial pages: each can halt the game while it shows, end itself after a while, or wait for an action.

#include "engine/core/EventList.h"

#include <map>
#include <vector>

namespace magpie {

class Animator;

/// One page. Its animator, when it has an enabled one, plays "showTutorial" and "hideTutorial"; the end of the hide
/// animation calls `OnTutorialHidden`.
class TutorialPage final : public Component {
public:
    std::string Name = "TutorialName";
    bool ToggleActive = true; ///< Showing and hiding switch the page's object.
    bool PauseTime = false;   ///< The time scale is 0 while it shows.
    bool EnableTimer = false;
    float TimerPeriod = 5; ///< Real seconds.
    bool EnableAction = false;
    std::string AwaitingAction; ///< The action that ends it.
    EventList<> OnBeginEvent, OnEndEvent;

    bool Showing() const { return _isShowing; }

    void Begin();
    void End();
    /// As `End`, but leaves the time scale and fires no end event.
    void Cancel();
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void OnTutorialHidden();

    void OnCreate() override;
    void OnEnable() override;

private:
    /// Hides the page; false while its animation still has to.
    bool Hide();
    void StartTimer();
    Sequence EndAfter(float seconds);

    bool _isShowing = false;
    Ref<Animator> _animator;
    SequenceId _endAfterTimeCoroutine = SequenceId::None;
    bool timerPending_ = false; ///< Stopped by a switch-off before it ended the page.
    bool timerBegan_ = false;
};

/// The pages of a scene by name, and the actions that they wait for. The last one made is the one in use.
class TutorialManager final : public Component {
public:
    struct TutorialAwaitingAction {
        std::string AwaitingAction;
        Ref<magpie::TutorialPage> TutorialPage;
    };
    struct TutorialPageWithName {
        std::string Name;
        Ref<magpie::TutorialPage> TutorialPage;
    };

    inline static Ref<TutorialManager> _instance;

    std::vector<TutorialAwaitingAction> TutorialsAwaitingAction;
    std::vector<TutorialPageWithName> _tutorialPageEntries; ///< The pages as the scene lists them.
    bool _buttonFindTutorialPagesInChildren = false;        ///< Collects the pages below it when it is made.

    void RecoverTutorialPages();
    /// Every page below this object, shown or not.
    void FindTutorialPagesInChildren();
    void ShowTutorial(const std::string& name);
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void HideTutorial(const std::string& name);
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void CancelTutorial(const std::string& name);
    void CancelAllTutorials();
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void DeactivateTutorialPages();
    const std::map<std::string, Ref<TutorialPage>>& GetTutorialPages() const { return _tutorialPages; }
    void AddAwaitingActionForTutorial(TutorialPage& page, const std::string& action);
    /// Ends every page that waits for exactly that action.
    void BroadcastTutorialAction(const std::string& action);
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void EnableTutorialManager() { _isEnabled = true; }
    /// Kept without a caller: a tutorial page operation that no screen of this game calls.
    void DisableTutorialManager();
    bool IsTutorialManagerEnabled() const { return _isEnabled; }

    void OnCreate() override;

private:
    void Register(const std::string& name, TutorialPage& page);
    TutorialPage* Named(const std::string& name) const;

    std::map<std::string, Ref<TutorialPage>> _tutorialPages;
    bool _isEnabled = true;
};

/// A hint of the menu that shows on the first start only. Once seen, `Mask` shows in its place.
class MainMenuTutorialScript final : public Component {
public:
    std::string ID;
    Ref<Object> Mask;

    void OnStart() override;
};

} // namespace magpie
