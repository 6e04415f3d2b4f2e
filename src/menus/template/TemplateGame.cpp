/*
 * Runs the checkpoint game's scene: a briefing, a timed run, then a result. OnClickOK starts the
 * level stored by the level list and hands LevelController two callbacks, one for reaching the
 * last checkpoint and one for running out of time. The second offers a video that extends the
 * clock, and failure follows if that is turned down. Each screen change goes through
 * SetActivePanel and is paired with a time scale, so play halts under the briefing, pause and
 * result panels. Progress and the way back into the menu pass through Prefs.
 */
#include "menus/template/TemplateGame.h"

#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "framework/scenes/Relays.h"
#include "framework/sound/AudioController.h"
#include "framework/state/DevGameConstants.h"
#include "menus/template/TemplateMenu.h"
#include "menus/template/WatchVideoAdHandler.h"

namespace magpie::ZNGS {
namespace {

void Click() {
    if (auto* audio = Object::FindComponent<AudioController>()) audio->Click();
}

void Show(const Ref<Object>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

void PlaceAt(Object& object, const Object& point) {
    object.SetPosition(point.Position());
    object.SetRotation(point.Rotation());
}

} // namespace

Object& StoreSelector::Initialize(const Object& location) const {
    // Keeps a stored number within the list: with 3 objects, a stored 7 gives index 2 and a
    // negative one gives 0.
    const int chosen = std::clamp(Prefs::GetInt(StoreManager::kSelectedKey), 0, int(storeObjects.size()) - 1);
    return storeObjects.at(std::size_t(chosen)).Instantiate(location.Position(), location.Rotation());
}

// The level

void LevelController::StartLevel(int level, Action LevelComplete, Action LevelFailed) {
    // Hides the objects of all levels first, so that just the chosen one's is showing once it is
    // switched on below.
    for (const LevelData& data : Levels)
        if (data.levelObject) data.levelObject->SetActive(false);
    // A stored number that the scene lacks plays its last level.
    currnetLevel = Levels.at(std::size_t(std::clamp(level, 1, int(Levels.size()) - 1)));
    levelComplete = std::move(LevelComplete);
    levelDiscriptionText->text = currnetLevel.objective;
    if (currnetLevel.levelObject) currnetLevel.levelObject->SetActive(true);

    // The failure callback belongs to the timer, while the completion callback is kept here for
    // OnCheckPoint. Starting again replaces the previous timer.
    Timer = std::make_unique<TimeCounter>(std::move(LevelFailed), float(currnetLevel.secsRequireToCompleteLevel));
    Timer->Start();
    player = storeSelector.Initialize(*currnetLevel.startPoint);

    currentCheckPoint = 0;
    LastCheckPoint = int(currnetLevel.checkPoints.size());
    ZNTrigger::OnEnter(*CheckPoint, [this](Collider& other) { TriggerEvent(other); });
    // A level needs at least one checkpoint and a start point. An empty checkpoint list makes
    // at(0) throw.
    PlaceAt(CheckPoint->Owner(), *currnetLevel.checkPoints.at(0));
    CheckPoint->SetEnabled(true);
}

void LevelController::DoUpdate() {
    if (Timer && TimerText) TimerText->text = Timer->Output(TimeCounter::Format::minsecs);
}

void LevelController::TriggerEvent(Collider& col) {
    // The player placed by the store is what runs the course, and it carries the player's tag.
    if (col.Owner().tag != DevGameConstants::PLAYER_TAG) return;
    // Switched off before anything else, so the one collider cannot report the same point again.
    // OnCheckPoint switches it back on once it has been moved.
    CheckPoint->SetEnabled(false);
    if (auto* chime = CheckPoint->Owner().Get<AudioSource>()) chime->Play();
    OnCheckPoint();
}

void LevelController::OnCheckPoint() {
    // Counts the points reached, which is also the index of the next one. With 3 points, the first
    // entry makes it 1 and moves the collider to checkPoints[1]; the third makes it 3, which ends
    // the run.
    ++currentCheckPoint;
    if (currentCheckPoint < LastCheckPoint) {
        PlaceAt(CheckPoint->Owner(), *currnetLevel.checkPoints[std::size_t(currentCheckPoint)]);
        CheckPoint->SetEnabled(true);
        return;
    }
    // The clock stops before the result is shown, so that a finished run does not go on counting
    // down.
    Timer->Stop();
    if (levelComplete) levelComplete();
}

// The screens

void GameController::OnStart() {
    if (levelDescriptionPanel) return ShowLevelDescription();
    SetActivePanel(true, false, false, false, false, false);
    Time::SetScale(1);
}

void GameController::OnUpdate() {
    // On the briefing the back key presses its start button, which starts the run: play without a run would leave
    // the player on an empty street with a stopped clock.
    if (Input::Pressed(Key::Escape)) {
        // Both flags are false on the briefing, result and loading screens, so the back key does
        // nothing there.
        if (isGamePlay)
            ShowPause();
        else if (isPause)
            OnClickResume();
    }
    levelController.DoUpdate();
}

void GameController::SetActivePanel(bool isgamply, bool ispause, bool islevelDescription, bool islevelcomplete,
                                    bool islevelfailed, bool isloading) {
    Show(GamePlayPanel, isgamply);
    Show(PausePanel, ispause);
    Show(levelDescriptionPanel, islevelDescription);
    Show(levelCompletePanel, islevelcomplete);
    Show(levelFailedPanel, islevelfailed);
    Show(loadingPanel, isloading);
    // The back key goes by these flags and not by the panels, so switching a panel without this
    // method would leave them out of step.
    isGamePlay = isgamply;
    isPause = ispause;
    isLevelDescription = islevelDescription;
}

void GameController::ShowGameplay() {
    SetActivePanel(true, false, false, false, false, false);
    Time::SetScale(1);
}

void GameController::ShowLevelDescription() {
    SetActivePanel(false, false, true, false, false, false);
    Time::SetScale(zeroTime);
}

void GameController::ShowPause() {
    SetActivePanel(false, true, false, false, false, false);
    Time::SetScale(zeroTime);
}

void GameController::ShowLoading() { SetActivePanel(false, false, false, false, false, true); }

void GameController::TimeScale(float value) { Time::SetScale(value); }

// The first result stands: completion, failure and the video offer each check this before they
// act. Unlike in Show, both panels must be assigned.
bool GameController::ResultShown() const { return levelCompletePanel->ActiveSelf() || levelFailedPanel->ActiveSelf(); }

void GameController::ShowlevelComplete() {
    if (ResultShown()) return;
    SetActivePanel(false, false, false, true, false, false);
    LevelSelection::UnlockNextLevel();
    Time::SetScale(zeroTime);
}

void GameController::ShowLevelFailed() {
    if (ResultShown()) return;
    SetActivePanel(false, false, false, false, true, false);
    Time::SetScale(zeroTime);
}

void GameController::OnClickOK() {
    Click();
    // Running out of time leads to WatchVideo and not straight to the failed screen, which follows
    // when the offer's second callback runs.
    levelController.StartLevel(
        Prefs::GetInt(LevelSelection::kCurrentKey), [this] { ShowlevelComplete(); }, [this] { WatchVideo(); });
    ShowGameplay();
}

void GameController::WatchVideo() {
    if (ResultShown()) return;
    // Halts play while the offer is up. Accepting restores the scale through OnClickResume, and
    // declining leaves it to ShowLevelFailed.
    Time::SetScale(0);
    videoADHandler->CallWatchVideoAd(
        "Revive", "Watch video ad to Continue!",
        [this] {
            // The clock goes on from where it ran out, with a minute more to run.
            TimeCounter& timer = *levelController.Timer;
            timer.startFrom = timer.incr;
            timer.Plus(kReviveSeconds);
            timer.Start();
            OnClickResume();
        },
        [this] { ShowLevelFailed(); });
}

void GameController::OnClickPause() {
    Click();
    ShowPause();
}

void GameController::OnClickResume() {
    Click();
    ShowGameplay();
}

void GameController::OnClickHome() {
    Click();
    LoadLevelAsync(kMenuScene);
}

void GameController::OnClickNext() {
    Click();
    // Asks the menu scene to open on its level list. MenuManager::OnStart reads this 1 and sets it
    // back to 0.
    Prefs::SetInt(MenuManager::kLevelSelectionKey, 1);
    LoadLevelAsync(kMenuScene);
}

void GameController::OnClickRestart() {
    Click();
    LoadLevelAsync(MenuManager::kGameScene);
}

void GameController::LoadLevelAsync(const std::string& LevelName) {
    // The pause and result panels leave time halted, and the scale would otherwise carry over into
    // the next scene.
    Time::SetScale(1);
    ALLOperation = Scenes::LoadAsync(LevelName);
}

} // namespace magpie::ZNGS
