/*
 * Plays the intro as a chain of scheduled calls, in which each step books the one after it.
 * `ActiveNextStory` swaps the panel and starts its first line. Each line then books the next line,
 * of either speaker, or `NextStory`, which fades and comes back to `ActiveNextStory`. Three
 * counters hold the place in the story: the next panel, and the next line of each speaker. The
 * last panel, or a skip from it, ends in `LoadScene`, which picks the scene by the stored mode.
 */
#include "heist/intro/StoryHandler.h"

#include "ads/startup/Tavrion.h"
#include "engine/Core.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "framework/scenes/SceneLoader.h"
#include "framework/state/DevGameConstants.h"
#include "heist/flow/SelectedMode.h"

namespace magpie {
namespace {

constexpr float kSlowEngineVolume = 0.3f;

/// The text of line `line` among `texts`, or nothing when there is no such line.
std::string LineOf(const std::vector<Ref<Text>>& texts, int line) {
    return line >= 0 && line < std::ssize(texts) && texts[std::size_t(line)] ? texts[std::size_t(line)]->text : "";
}

} // namespace

void StoryHandler::OnCreate() { audioSource = Owner().Get<AudioSource>(); }

void StoryHandler::OnEnable() {
    instance = this;
    Switch(fadeOutPanel, true);
    // Nothing here sets `currentIndex` back, so a second enable goes on with the next panel
    // instead of starting over.
    ActiveNextStory();
}

void StoryHandler::ActiveNextStory() {
    Log::Info("STORY : Scene {}", currentIndex);
    Switch(EntryAt(storyPanels, currentIndex - 1), false);
    const Ref<Object> panel = EntryAt(storyPanels, currentIndex);
    Switch(panel, true);
    // The panel's lines are set before it speaks: its first line may open in this very call, and a start a frame
    // later would take that line back and tell it twice.
    if (panel)
        if (auto* starts = panel->Get<StorySoundsInfo>())
            SetSoundIndex(starts->thiefSoundsStartIndex, starts->otherGuySoundsStartIndex);
    // The index moves on here, so from now on it names the panel after the one on screen.
    // `SkipScene` counts on that.
    switch (currentIndex++) {
    case 0: Schedule("OpenThiefDialoguePanel", 4, [this] { SpeakThief(); }); break;
    case 1:
        Schedule("OpenThiefDialoguePanel", 2, [this] { SpeakThief(); });
        Switch(skipBtn, true);
        break;
    case 2:
        Schedule("OpenThiefDialoguePanel", 3, [this] { SpeakThief(); });
        PlayPoliceSirenSound();
        break;
    // Nobody speaks on this panel, so no line can book the next step and the panel has to do it
    // itself.
    case 3:
        StopPoliceSirenSound();
        PlayEngineSound();
        Schedule("NextStory", 9, [this] { NextStory(); });
        break;
    case 4: SpeakThief(); break;
    case 5: SpeakOther(); break;
    case 6: Schedule("LoadScene", 2, [this] { LoadScene(); }); break;
    default: break;
    }
}

void StoryHandler::NextStory() {
    Switch(fadeInOutPanel, true);
    // The panel changes one second after the fade is switched on, so each "NextStory" delay in the
    // tables below is a second short of the actual change.
    Schedule("ActiveNextStory", 1, [this] { ActiveNextStory(); });
}

void StoryHandler::SpeakThief() {
    // The order matters: opening the box moves the line counter on, and the voice is then looked
    // up one behind it.
    OpenThiefDialoguePanel();
    PlayThiefDialogues();
}

void StoryHandler::SpeakOther() {
    OpenOtherGuyDialoguePanel();
    PlayOtherGuyDialogues();
}

void StoryHandler::OpenThiefDialoguePanel() {
    if (StoryDialogueConverted::ins && thiefDialogueText)
        thiefDialogueText->text = LineOf(StoryDialogueConverted::ins->thiefTexts, currentThiefDialogue);
    Switch(thiefDialoguePanel, true);
    // Hides the box after the given time. The delays in a case all count from the moment the line
    // opens, not from one another.
    const auto close = [this](float after) {
        Schedule("CloseThiefDialogue", after, [this] { Switch(thiefDialoguePanel, false); });
    };
    // The line number alone decides what follows, whichever panel is showing. A new line therefore
    // needs its text, its clip and a case here, or the story stops after it, as `default` books
    // nothing.
    switch (currentThiefDialogue++) {
    case 0: close(11), Schedule("NextStory", 11, [this] { NextStory(); }); break;
    // The box closes at 1.5 seconds and the answer comes at 3, which leaves a silence of 1.5
    // seconds between the speakers.
    case 1: close(1.5f), Schedule("OpenOtherGuyDialoguePanel", 3, [this] { SpeakOther(); }); break;
    case 2: close(3.55f), Schedule("OpenThiefDialoguePanel", 3.55f, [this] { SpeakThief(); }); break;
    case 3: close(4), Schedule("OpenThiefDialoguePanel", 4, [this] { SpeakThief(); }); break;
    case 4: close(3), Schedule("NextStory", 3, [this] { NextStory(); }); break;
    case 5: close(1.68f), Schedule("OpenOtherGuyDialoguePanel", 2, [this] { SpeakOther(); }); break;
    // The phone rings on the following panel: that one shows at 3 + 1 = 4 seconds, and the ring
    // comes at 5.5, which is 1.5 seconds into it.
    case 6:
        close(1.872f);
        Schedule("PlayPhoneRingSound", 5.5f, [this] { PlayPhoneRingSound(); });
        Schedule("NextStory", 3, [this] { NextStory(); });
        break;
    case 7: close(1.44f), Schedule("OpenOtherGuyDialoguePanel", 2, [this] { SpeakOther(); }); break;
    case 8:
        close(1.54f);
        PlayPhoneDropSound();
        Schedule("NextStory", 2, [this] { NextStory(); });
        break;
    default: break;
    }
}

void StoryHandler::OpenOtherGuyDialoguePanel() {
    if (StoryDialogueConverted::ins && otherGuyDialogueText)
        otherGuyDialogueText->text = LineOf(StoryDialogueConverted::ins->opponentTexts, currentOtherGuyDialogue);
    Switch(otherGuyDialoguePanel, true);
    const auto close = [this](float after) {
        Schedule("CloseOtherGuyDialogue", after, [this] { Switch(otherGuyDialoguePanel, false); });
    };
    // Works like the thief's table, with a counter of its own. Each speaker's lines are numbered
    // apart, so case 2 here answers the thief's case 5.
    switch (currentOtherGuyDialogue++) {
    case 0: close(8), Schedule("OpenOtherGuyDialoguePanel", 8, [this] { SpeakOther(); }); break;
    case 1: close(4), Schedule("NextStory", 5, [this] { NextStory(); }); break;
    case 2: close(7.32f), Schedule("OpenThiefDialoguePanel", 7.5f, [this] { SpeakThief(); }); break;
    case 3: close(6.912f), Schedule("OpenThiefDialoguePanel", 7, [this] { SpeakThief(); }); break;
    case 4: close(2.784f), Schedule("OpenThiefDialoguePanel", 2.8f, [this] { SpeakThief(); }); break;
    default: break;
    }
}

void StoryHandler::SkipScene() {
    Log::Info("Skip Button Pressed : Scene {}", currentIndex);
    Switch({thiefDialoguePanel, otherGuyDialoguePanel}, false);
    if (audioSource) audioSource->Stop();
    // This has to come before `NextStory`, whose own scheduled call would otherwise be cancelled
    // too and leave the story standing still.
    CancelAllScheduled();
    // With seven panels, a skip on the sixth finds the index at 6 and shows the last one. On the
    // seventh the index is 7, no panel is left, and the mode's scene loads.
    currentIndex < std::ssize(storyPanels) ? NextStory() : LoadScene();
}

void StoryHandler::Skip_by_AD() {
    Tavrion* ads = Tavrion::Instance();
    if (!ads || !ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true)) return;
    // The reward arrives after the ad, when this handler may already be gone, so the callback
    // checks its reference first.
    ads->showRewardedVideoAds(Tavrion::Placeholders::Default, "StoryCutScene", [self = Ref{this}] {
        if (self) self->LoadScene();
    });
}

void StoryHandler::Skip_scene() {
    Tavrion* ads = Tavrion::Instance();
    if (!ads) return;
    if (!ads->isRewardedVideoAvailable(Tavrion::Placeholders::Default, true))
        return void(SceneLoader::LoadSceneAsync(DevGameConstants::GAME_PLAY_SCENE));
    Skip_by_AD();
}

void StoryHandler::LoadScene() {
    // Once is enough: a skip on the last panel and the panel's own timer may both ask.
    if (std::exchange(loading_, true)) return;
    switch (StoredMode()) {
    case SelectedMode::Stealth: SceneLoader::LoadSceneAsync(DevGameConstants::GAME_PLAY_SCENE); break;
    case SelectedMode::OutdoorTheft: SceneLoader::LoadSceneAsync("GamePlayNewTps"); break;
    // The top-down mode tells the same story first; landing its player in the street mode would be plainly wrong.
    case SelectedMode::TopDown: NextScene(); break;
    // `CrazyTheft` has no case of its own and comes here, as does a stored value that matches none
    // of the cases.
    default: SceneLoader::LoadSceneAsync(DevGameConstants::GAME_PLAY_TPS); break;
    }
}

void StoryHandler::NextScene() { Scenes::Load("TopDownMode"); }

void StoryHandler::SetSoundIndex(int thief, int other) {
    currentThiefDialogue = thief;
    currentOtherGuyDialogue = other;
}

void StoryHandler::PlayPoliceSirenSound() {
    if (policeSirenSound) policeSirenSound->Play();
}
void StoryHandler::StopPoliceSirenSound() {
    if (policeSirenSound) policeSirenSound->Stop();
}

void StoryHandler::PlayEngineSound() {
    if (carEngineSound) carEngineSound->Play();
    // The panel that starts the engine gives way at 9 + 1 = 10 seconds, so the ring falls as the
    // next panel opens, and the engine quietens two seconds after that.
    Schedule("PlayPhoneRingSound", 10, [this] { PlayPhoneRingSound(); });
    Schedule("SlowEngineSound", 12, [this] { SlowEngineSound(); });
}

void StoryHandler::SlowEngineSound() {
    if (carEngineSound) carEngineSound->volume = kSlowEngineVolume;
}

void StoryHandler::PlayOneShot(const AudioClipPtr& clip) {
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}

void StoryHandler::PlayPhoneRingSound() { PlayOneShot(phoneRingSound); }
void StoryHandler::PlayPhoneDropSound() { PlayOneShot(phoneDropSound); }
void StoryHandler::PlayButtonSFX() { PlayOneShot(buttonSound); }

void StoryHandler::PlayThiefDialogues() {
    const int line = currentThiefDialogue - 1;
    if (line >= 0 && line < std::ssize(thiefDialoguesClip)) PlayOneShot(thiefDialoguesClip[std::size_t(line)]);
}

void StoryHandler::PlayOtherGuyDialogues() {
    const int line = currentOtherGuyDialogue - 1;
    if (line >= 0 && line < std::ssize(otherGuyDialoguesClip)) PlayOneShot(otherGuyDialoguesClip[std::size_t(line)]);
}

} // namespace magpie
