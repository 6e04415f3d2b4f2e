#pragma once

#include <memory>
#include <vector>

namespace magpie {

/// Makes what the run is playing audible. Without a sound device it logs that once and does nothing.
class AudioOutput {
public:
    enum class Target { Speakers, Memory };

    explicit AudioOutput(Target target = Target::Speakers);
    ~AudioOutput();

    /// Once a frame: starts, stops and moves sounds to match the simulation.
    void Update();
    /// For `Target::Memory`: mixes the next `seconds`, as left and right samples in turn.
    std::vector<float> Mix(float seconds);

private:
    class Mixer;
    std::unique_ptr<Mixer> mixer_;
};

} // namespace magpie
