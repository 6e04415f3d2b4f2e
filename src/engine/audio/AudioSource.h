#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace magpie {

/// Plays clips, flat or from its object's place in the world. Playing takes real time whatever the time scale,
/// with or without a sound device. Disabling the source stops everything that it plays.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    float pan = 0; ///< -1 is left, 1 right. Only for sounds that are not positional.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool positional = false;
    float minDistance = 1;  ///< Full volume within this.
    float maxDistance = 25; ///< Silent beyond this.

    /// Starts `clip` from its beginning, or from where it was paused.
    void Play(float delay = 0);
    void Pause();
    void Resume();
    /// Stops `clip` and all one-shots.
    void Stop();
    /// Plays a clip over whatever is playing. A missing clip is skipped.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// Whether `clip` or any one-shot is playing.
    bool IsPlaying() const;

    /// Plays a clip once at a point, on an object that then destroys itself.
    static void PlayAt(AudioClipPtr oneShot, Vec3 position, float volume = 1);

    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// The ears. The one enabled last hears positional sounds; without any, they play flat.
class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);
    static bool Paused();
    /// Holds every sound where it is.
    static void SetPaused(bool paused);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace magpie
