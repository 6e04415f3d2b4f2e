#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "heist/Switching.h"

namespace magpie {

class AudioSource;
class Text;

/// The story told before a mode's first level: seven picture panels, one after the other, with the thief and the
/// voice on his phone speaking under two subtitle boxes. It starts when enabled and ends by loading the mode's scene.
/// Each step is a scheduled call, so a skip cancels them all together.
class StoryHandler : public Component {
public:
    inline static Ref<StoryHandler> instance;

    ObjectList storyPanels;
    Ref<Object> fadeOutPanel;   ///< Shown as the intro begins.
    Ref<Object> fadeInOutPanel; ///< Shown before each next panel.
    Ref<Object> thiefDialoguePanel, otherGuyDialoguePanel;
    Ref<Text> thiefDialogueText, otherGuyDialogueText;
    Ref<AudioSource> carEngineSound, policeSirenSound;
    AudioClipPtr phoneRingSound, phoneDropSound, buttonSound;
    std::vector<AudioClipPtr> thiefDialoguesClip, otherGuyDialoguesClip; ///< By line.
    int currentThiefDialogue = 0;
    int currentOtherGuyDialogue = 0;
    int currentIndex = 0;         ///< The next panel.
    Ref<AudioSource> audioSource; ///< For the one-shots; the object's own.
    Ref<Object> skipBtn;          ///< Shown from the second panel on.

    // Buttons
    void SkipScene();
    void Skip_by_AD();
    /// Kept without a caller: a step of the story screens that their buttons do not call.
    void Skip_scene();
    /// The mode's scene.
    void LoadScene();
    void NextScene();

    void SetSoundIndex(int thief, int other);
    void PlayPoliceSirenSound();
    void StopPoliceSirenSound();
    void PlayEngineSound();
    void PlayPhoneRingSound();
    void SlowEngineSound();
    void PlayPhoneDropSound();
    void PlayButtonSFX();
    void PlayThiefDialogues();
    void PlayOtherGuyDialogues();
    /// Kept without a caller: a step of the story screens that their buttons do not call.
    void EnableNextButton() {}
    /// Kept without a caller: a step of the story screens that their buttons do not call.
    void DisableNextButton() {}
    /// Kept without a caller: a step of the story screens that their buttons do not call.
    void DisableLoading() {}

    void NextStory();
    void ActiveNextStory();
    void OpenThiefDialoguePanel();
    void OpenOtherGuyDialoguePanel();

    void OnCreate() override;
    void OnEnable() override;

private:
    void PlayOneShot(const AudioClipPtr& clip);
    /// Opens the next line of that speaker, and plays its voice.
    void SpeakThief();
    void SpeakOther();

    bool loading_ = false;
};

/// The subtitles of the intro's lines, by speaker and line number.
class StoryDialogueConverted : public Component {
public:
    inline static Ref<StoryDialogueConverted> ins;

    std::vector<Ref<Text>> thiefTexts, opponentTexts;

    void OnCreate() override { ins = this; }
};

/// On a story panel: the lines with which it begins, so that it begins right even after a skip. The handler takes
/// them as it shows the panel.
class StorySoundsInfo : public Component {
public:
    int thiefSoundsStartIndex = 0;
    int otherGuySoundsStartIndex = 0;
};

} // namespace magpie
