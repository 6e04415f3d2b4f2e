/*
 * Mirrors the sound stage onto OpenAL once per `Update`: it places the listener, drops channels
 * whose sounds are gone, then gives each remaining sound a buffer and a channel that follows its
 * source. Buffers are shared by clip and channels belong to one sound. Without a working device
 * `mixer_` is null, `Update` does nothing and `Mix` returns silence. With a memory target, `Mix`
 * pulls the samples out.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/SoundStage.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RunState.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <cstdlib>
#include <dlfcn.h>
#include <future>

namespace magpie {
namespace {

/// Longer clips are synthesised on a worker thread, and join in once they are ready. A mix into memory waits for
/// each instead, so that what it hears does not hang on how busy the machine is.
constexpr float kLongestClipMadeInFrame = 2;
/// A sound that is found this young still starts from its first sample.
constexpr float kLateStartGrace = 0.4f;

/// OpenAL's space is right-handed.
Vec3 Mirrored(Vec3 v) { return {v.x, v.y, -v.z}; }

/// Without a sound card ALSA and OpenAL print a dozen lines of complaint, which would bury the game's own line on
/// why it stopped. The game says itself that it runs silently. ALSA stays loaded, for OpenAL to use.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietenSoundLibraries() {
    // The final 0 keeps a level that the user has already set.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (const auto setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(IgnoreAlsaError);
}

/// A clip's samples on the device.
class Buffer {
public:
    Buffer(AudioClipPtr clip, bool madeInFrame) : clip_(std::move(clip)) {
        const bool onWorker = !madeInFrame && clip_->Length() > kLongestClipMadeInFrame;
        // A deferred render runs inside `Name()`, on the calling thread. A 1 s clip takes that
        // way, while a 10 s clip goes to a worker unless the mix is into memory.
        const auto policy = onWorker ? std::launch::async : std::launch::deferred;
        samples_ = std::async(policy, &AudioClip::Render, clip_.get());
    }
    ~Buffer() { alDeleteBuffers(1, &name_); }

    /// Zero while the samples are still being made.
    ALuint Name() {
        // `get()` empties the future, so `name_` must be tested before waiting on it again. A
        // deferred future never reports a timeout and falls through to be rendered.
        if (name_ || samples_.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) return name_;
        const std::vector<float> samples = samples_.get();
        alGenBuffers(1, &name_);
        alBufferData(name_, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size() * sizeof(float)),
                     AudioClip::kSampleRate);
        return name_;
    }
    // A count of 1 means that only this buffer still holds the clip. An unfinished one is kept,
    // since destroying its future would block until the worker is done.
    bool Abandoned() const { return name_ && clip_.use_count() == 1; }

private:
    AudioClipPtr clip_;
    // Declared after `clip_` so that it is destroyed first: it waits for the worker, which reads
    // the clip through a bare pointer.
    std::future<std::vector<float>> samples_;
    ALuint name_ = 0;
};

/// One playing sound on the device.
class Channel {
public:
    Channel(ALuint buffer, float offset) {
        alGenSources(1, &name_);
        alSourcei(name_, AL_BUFFER, ALint(buffer));
        alSourcef(name_, AL_SEC_OFFSET, offset);
    }
    ~Channel() { alDeleteSources(1, &name_); }
    // A copy would delete the same source twice.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    void Follow(const PlayingSound& sound, bool hasListener, bool held) {
        const AudioSource& source = *sound.source;
        const bool positional = source.positional && hasListener;
        const float pan = std::clamp(source.pan, -1.f, 1.f);
        // A sound without a place is set on an arc of radius 1 before the listener: a pan of 0.6
        // gives (0.6, 0, -0.8). The clamp above keeps the root real.
        const Vec3 at = positional ? Mirrored(source.Owner().Position()) : Vec3{pan, 0, -std::sqrt(1 - pan * pan)};
        alSourcei(name_, AL_SOURCE_RELATIVE, !positional);
        alSource3f(name_, AL_POSITION, at.x, at.y, at.z);
        alSourcef(name_, AL_ROLLOFF_FACTOR, positional ? 1 : 0);
        alSourcef(name_, AL_REFERENCE_DISTANCE, source.minDistance);
        alSourcef(name_, AL_MAX_DISTANCE, source.maxDistance);
        alSourcef(name_, AL_GAIN, source.mute ? 0 : Clamp01(source.volume * sound.volumeScale));
        // OpenAL needs a pitch above zero, so -1 plays forwards at normal speed and 0 becomes
        // 0.01.
        alSourcef(name_, AL_PITCH, std::max(std::abs(source.pitch), 0.01f));
        alSourcei(name_, AL_LOOPING, sound.Loops());

        const bool run = !held && !sound.paused;
        // Acts on changes alone, because `alSourcePlay` on a source that is already playing starts
        // it again from the beginning.
        if (std::exchange(running_, run) == run) return;
        ALint state = 0;
        alGetSourcei(name_, AL_SOURCE_STATE, &state);
        // A stopped source has played out, and playing it would repeat the sound. A new one is in
        // its initial state, so it passes.
        if (state != AL_STOPPED) (run ? alSourcePlay : alSourcePause)(name_);
    }

private:
    ALuint name_ = 0;
    bool running_ = false;
};

void PlaceListener(const Object& ears) {
    const Vec3 at = Mirrored(ears.Position()), forward = Mirrored(ears.Forward()), up = Mirrored(ears.Up());
    const float orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void ReleaseContext(ALCcontext* context) {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

} // namespace

class AudioOutput::Mixer {
public:
    // Members are destroyed from last to first, and that order matters: sources let go of their
    // buffers, buffers go while the context is current, and the device closes last.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&ReleaseContext)> context{nullptr, ReleaseContext};
    std::map<const AudioClip*, Buffer> buffers;
    std::map<std::uint64_t, Channel> channels; ///< By the id of their sound.
    bool toMemory = false;
};

AudioOutput::AudioOutput(Target target) : mixer_(std::make_unique<Mixer>()) {
    constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioClip::kSampleRate,
                                        0};
    const bool toMemory = mixer_->toMemory = target == Target::Memory;
    if (!toMemory) QuietenSoundLibraries();
    mixer_->device.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (mixer_->device)
        mixer_->context.reset(alcCreateContext(mixer_->device.get(), toMemory ? kMemoryFormat : nullptr));
    if (mixer_->context && alcMakeContextCurrent(mixer_->context.get())) {
        // With a rolloff of 1 the gain falls in a line from `minDistance` to `maxDistance`: for 2
        // and 10, a sound 6 away plays at half.
        alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    } else {
        Log::Info("No sound device; the game runs silently");
        mixer_.reset();
    }
}

AudioOutput::~AudioOutput() = default;

void AudioOutput::Update() {
    if (!mixer_) return;
    const SoundStage& stage = PerRun<SoundStage>();
    const bool hasListener = !stage.listeners.empty();
    if (hasListener) PlaceListener(stage.listeners.back()->Owner());
    alListenerf(AL_GAIN, stage.volume);

    // Channels go before buffers, as OpenAL refuses to delete a buffer that a source still uses.
    std::erase_if(mixer_->channels, [&](const auto& channel) {
        return std::ranges::count(stage.sounds, channel.first, &PlayingSound::id) == 0;
    });
    std::erase_if(mixer_->buffers, [](const auto& buffer) { return buffer.second.Abandoned(); });
    for (const PlayingSound& sound : stage.sounds) {
        // The buffer is asked for before the checks below, so a sound whose time is still negative
        // has its samples made meanwhile. Holding the clip keeps its address, the map's key, from
        // being reused.
        const ALuint buffer =
            mixer_->buffers.try_emplace(sound.clip.get(), sound.clip, mixer_->toMemory).first->second.Name();
        if (!buffer || sound.time < 0 || !sound.source) continue;
        // A sound whose samples took 3 s joins in at 3 s, while one found at 0.1 s loses nothing.
        // The offset counts only when the channel is created.
        const float offset = sound.time < kLateStartGrace ? 0 : sound.time;
        mixer_->channels.try_emplace(sound.id, buffer, offset).first->second.Follow(sound, hasListener, stage.Held());
    }
}

std::vector<float> AudioOutput::Mix(float seconds) {
    // A frame is a left and a right sample: 0.5 s makes 11025 frames and 22050 floats.
    const int frames = RoundToInt(seconds * AudioClip::kSampleRate);
    std::vector<float> samples(std::size_t(frames) * 2);
    if (mixer_) alcRenderSamplesSOFT(mixer_->device.get(), samples.data(), frames);
    return samples;
}

} // namespace magpie
