#pragma once

#include "engine/audio/AudioClip.h"

namespace magpie {

enum class SpeechVoice { Deep, Bright };

/// A spoken line that lasts `seconds`: hurried when it would take longer, followed by silence when shorter.
AudioClipPtr Speak(std::string text, SpeechVoice voice, float seconds);

} // namespace magpie
