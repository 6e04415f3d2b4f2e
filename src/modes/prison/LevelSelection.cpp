/*
 * Carries a chosen level from its card to the loaded scene, and runs the cut-scenes on the way.
 * The choice goes into preferences, where the prison scene reads it back, so nothing passes
 * between the scenes directly. Loading waits for a delay and then for an interstitial, if its
 * manager exists, while a flag turns away further taps. Leaving the intro marks it as seen, which
 * sends later loads straight to the prison.
 */
#include "modes/prison/LevelSelection.h"

#include "ads/formats/InterAdsManager.h"
#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/animation/Timeline.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "heist/Switching.h"
#include "modes/prison/PrisonGameManager.h"

namespace magpie {
namespace {

constexpr const char* kCurrencyKey = "GameCurrency";

void CreateMissing(const char* key) {
    if (!Prefs::Has(key)) Prefs::SetInt(key, 0);
}

} // namespace

void PrisonLevelManager::OnEnable() {
    loading_ = false;
    CreateMissing(prison::kUnlockKey);
    CreateMissing(prison::kLevelKey);
    // The stored number is held to the cards that exist: with 5 locks a stored 9 becomes 4, and
    // with no locks it becomes 0.
    levelCheck = prison::NearestIndex(Prefs::GetInt(prison::kUnlockKey), int(locks.size()));
    Switch(glows, false);
    Switch(EntryAt(glows, levelCheck), true);
    Switch(locks, true);
    // With `levelCheck` at 2, the cards 0, 1 and 2 lose the padlocks that were all switched on
    // just above.
    for (int level = 0; level <= levelCheck && level < std::ssize(locks); ++level)
        Switch(locks[std::size_t(level)], false);
}

void PrisonLevelManager::OnSelectLevel(int levelNo) {
    if (loading_) return;
    // A locked card says so by its padlock; it does not start.
    if (levelNo < 0 || levelNo > levelCheck) return;
    loading_ = true;
    Prefs::SetInt(prison::kLevelKey, levelNo);
    Switch(LoadingPanel, true);
    Schedule("StartLoad", 2, [this] { StartLoad(); });
}

void PrisonLevelManager::StartLoad() {
    Switch(LoadingPanel, true);
    // The interstitial may close after this component has gone, so the action holds a reference
    // and tests it before use.
    const auto load = [self = Ref{this}] {
        if (!self) return;
        self->Schedule("Load", 0.1f, [] {
            Scenes::Load(Prefs::GetInt(prison::kIntroSeenKey) != 0 ? prison::kScene : prison::kIntroScene);
        });
    };
    if (InterAdsManager* ads = InterAdsManager::Instance())
        return ads->ShowInterestitial(Tavrion::Placeholders::Default, "LoadPrisonGameplay", load);
    load();
}

void PrisonLevelManager::Reward() { Prefs::SetInt(kCurrencyKey, Prefs::GetInt(kCurrencyKey) + 500); }

void PrisonLevelManager::DisableLockButtons() { Switch(locks, false); }

void PrisonCutScene::LoadGamePlay() {
    // The first call wins, so a video's reward that arrives once the scene is already being left
    // loads nothing again.
    if (std::exchange(leaving_, true)) return;
    Prefs::SetInt(prison::kIntroSeenKey, 1);
    Scenes::Load(prison::kScene);
}

void PrisonCutScene::SkipByVideo() {
    Tavrion* ads = Tavrion::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true)) return;
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "PrisonMainCutScene", [self = Ref{this}] {
        if (self) self->LoadGamePlay();
    });
}

void PrisonModeTest::GoToPrison() { Scenes::Load(prison::kScene); }

void CutSceneManager::OnStart() {
    if (Prefs::GetInt("currentMode", 2) == 2) return;
    x = 1;
    if (Prefs::GetInt("Continue") == 1) {
        const char* key = Prefs::GetInt("CameraAngle", 1) == 1 ? "PlayerLastLevel" : "TopDownLastLevel";
        x = Prefs::Has(key) ? Prefs::GetInt(key) : 1;
    }
    for (const CutSceneEntry& entry : scenes) {
        if (!entry.cutScene) continue;
        // The cut-scenes that do not match are destroyed, not just hidden; if no entry has level
        // `x`, none is left.
        if (entry.level == x)
            entry.cutScene->SetActive(true);
        else
            entry.cutScene->Destroy();
    }
    scenes.clear();
    DestroyComponent(5);
}

void CutSceneControls::OnStart() {
    if (!director) director = Owner().Get<Timeline>();
    if (!source) source = Owner().Get<AudioSource>();
    if (sound) sound->color = colors::kWhite;
}

void CutSceneControls::UpdateAudio() {
    if (!source) return;
    // The toggle works through the volume, so a muted clip runs on. A source that is not playing
    // counts as silent, and the toggle gives it full volume without starting it.
    const bool audible = source->IsPlaying() && source->volume != 0;
    source->volume = audible ? 0.f : 1.f;
    if (sound) sound->sprite = audible ? onSound : offSound;
}

void CutSceneControls::UpdateSubtitle() {
    if (!subtitle) return;
    const bool shown = subtitle->ActiveSelf();
    if (subtitleIcon) subtitleIcon->sprite = shown ? offSubtitle : onSubtitle;
    subtitle->SetActive(!shown);
}

void CutSceneControls::OnLateUpdate() {
    const auto touches = Input::Touches();
    if (!touches.empty() && touches.back().phase == TouchPhase::Began) lastTap_ = Time::RealNow();
}

bool CutSceneControls::IsDoubleTap() const {
    const auto touches = Input::Touches();
    if (touches.size() != 1 || touches.front().phase != TouchPhase::Began) return false;
    // Before any tap `lastTap_` is negative and the time comes out as 0, which the next test
    // rejects. With the default wait of 0.3 s, a tap 0.2 s after the last one counts and one after
    // 0.4 s does not.
    const float since = lastTap_ < 0 ? 0 : Time::RealNow() - lastTap_;
    return since > 0 && since < MaxTimeWait && Length(touches.front().delta) < VariancePosition;
}

} // namespace magpie
