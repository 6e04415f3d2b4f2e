/*
 * Drives the sound code through its public calls and events, lets simulated time pass, then reads
 * the state of the audio sources themselves. Two tests go through the sound manager, one for
 * single effects and one for looping background music. The others cover the music playlist and the
 * controller that mutes music apart from effects. Settings are written as stored preferences, and
 * frames are run before their effect is checked.
 */
#include "content/framework/FrameworkObjects.h"
#include "engine/audio/AudioSource.h"
#include "framework/events/EventHandler.h"
#include "framework/sound/AudioController.h"
#include "framework/sound/AudioManager.h"
#include "framework/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace magpie {
namespace {

using SoundTest = EngineTest;

// The button sound is over within the half second, so silence at the end shows that the second
// request was not queued behind it.
TEST_F(SoundTest, ASoundAskedForDuringAnotherIsDropped) {
    SoundManager& sounds = AddSoundManager();
    const AudioSource& source = sounds.Owner().Require<AudioSource>();
    EventHandler::ButtonSound.Send();
    EXPECT_TRUE(source.IsPlaying());
    sounds.PlaySound(SoundsEnum::LevelComplete);
    RunFor(0.5f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundTest, TheBackgroundLoopsEachNamedSound) {
    Prefs::SetFloat("Sound", 0.25f);
    SoundManager& sounds = AddSoundManager();
    sounds.StopMusic();
    Frames();
    EXPECT_EQ(AudioListener::Volume(), 0.25f);
    const AudioSource& music = Object::Find("Background Music")->Require<AudioSource>();
    for (int sound = 0; sound <= int(SoundsEnum::CoinCollect); ++sound) {
        sounds.ChangeBackGroundSound(SoundsEnum(sound));
        // A name that matches no sound must leave the clip chosen one line above in place, which
        // the clip name below confirms.
        sounds.ChangeBackGroundSound("Unknown");
        RunFor(1);
        EXPECT_EQ(music.clip->Name(), ToString(SoundsEnum(sound)));
        EXPECT_TRUE(music.IsPlaying());
    }
}

TEST_F(SoundTest, ThePlaylistGoesOnButNotThroughAPause) {
    AudioManager& player = AudioManager::Instance();
    player.MusicPlayList = {ClipOf(Sound::Success), ClipOf(Sound::Failure)};
    RunFor(4);
    EXPECT_TRUE(player.MusicAudioSource->IsPlaying());
    AudioManager::PauseMusic();
    RunFor(1);
    EXPECT_FALSE(player.MusicAudioSource->IsPlaying());
    AudioManager::UnPauseMusic();
    EXPECT_TRUE(player.MusicAudioSource->IsPlaying());
}

TEST_F(SoundTest, MusicAndEffectsAreMutedApart) {
    auto& controller = ZNGS::AudioController::Instance();
    controller.BackGroundMusic = Object::Create("Music").Add<AudioSource>();
    const AudioSource& effect = Object::Create("Effect").Add<AudioSource>();
    // The two settings are opposites in both rounds, so code that read the wrong one would fail:
    // with music at 0, the music is muted and the effect is heard.
    for (const int musicOn : {0, 1}) {
        Prefs::SetInt("IsMusicAuio", musicOn);
        Prefs::SetInt("IsSoundAuio", !musicOn);
        Frames();
        EXPECT_EQ(controller.BackGroundMusic->mute, !musicOn);
        EXPECT_EQ(effect.mute, bool(musicOn));
    }
}

} // namespace
} // namespace magpie
