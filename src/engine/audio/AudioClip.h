#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace magpie {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A mono sound. Its length is known at once, but its samples are only made when it is first heard, so a silent
/// run never pays for them.
class AudioClip {
public:
    static constexpr int kSampleRate = 22050;
    /// Fills the clip's samples, which start as silence and range from -1 to 1.
    using Generator = std::function<void(std::span<float> samples)>;

    static AudioClipPtr Make(std::string name, float seconds, Generator generate);
    AudioClip(std::string name, float seconds, Generator generate);

    const std::string& Name() const { return name_; }
    float Length() const { return seconds_; }
    std::vector<float> Render() const;

private:
    std::string name_;
    float seconds_;
    Generator generate_;
};

} // namespace magpie
