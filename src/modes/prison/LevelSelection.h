#pragma once

// The way into the prison: its level selection, the intro cut-scene and the cut-scenes' own controls.

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <vector>

namespace magpie {

class AudioSource;
class Timeline;

/// The prison's level selection: which levels are open; a choice is stored and the scene loads after an
/// interstitial, or the intro cut-scene the very first time.
class PrisonLevelManager : public Component {
public:
    inline static Ref<PrisonLevelManager> ins;

    std::vector<Ref<Object>> levels, locks, glows;
    Ref<Object> LoadingPanel;
    int levelCheck = 0;
    Ref<Object> dummyBtnMode3;

    void OnSelectLevel(int levelNo);
    void Reward();
    /// Kept without a caller: no button of this level list is wired to it.
    void DisableLockButtons();

    void OnCreate() override { ins = this; }
    void OnEnable() override;

private:
    void StartLoad();
    bool loading_ = false;
};

/// The intro cut-scene of "Cut_Scene1", which leads on to the prison.
class PrisonCutScene : public Component {
public:
    void LoadGamePlay();
    void SkipByVideo();

private:
    bool leaving_ = false;
};

/// A button that goes straight to the prison.
class PrisonModeTest : public Component {
public:
    /// Kept without a caller: a shortcut button for trying the prison, which no screen of this game carries.
    void GoToPrison();
};

struct CutSceneEntry {
    int level = 1;
    Ref<Object> cutScene;
};

/// Keeps only the cut-scene of the level to be continued from.
class CutSceneManager : public Component {
public:
    std::vector<CutSceneEntry> scenes;
    int x = 1;

    void OnStart() override;
};

/// A cut-scene's sound and subtitle toggles, and its double tap.
class CutSceneControls : public Component {
public:
    Ref<AudioSource> source;
    Ref<Image> sound;
    Sprite onSound, offSound;
    Ref<Object> subtitle;
    Ref<Image> subtitleIcon;
    Sprite onSubtitle, offSubtitle;
    float VariancePosition = 0.5f;
    float MaxTimeWait = 0.3f;
    Ref<Timeline> director;

    void UpdateAudio();
    void UpdateSubtitle();
    /// Kept without a caller: nothing in this game's cut-scenes waits for a double tap.
    bool IsDoubleTap() const;

    void OnStart() override;
    void OnLateUpdate() override;

private:
    float lastTap_ = -1;
    Vec2 lastTapAt_{0};
};

} // namespace magpie
