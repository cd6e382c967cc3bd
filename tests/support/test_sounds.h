// Sound files to play in tests, and a measure of what comes out.
#pragma once

#include <string>

namespace vorn {

// A WAV file of one channel: a tone at half the full level.
std::string ToneWav(float seconds);

enum class Ear { Left, Right };

// The highest level in the last frame's mix.
float MixPeak(Ear ear);
float MixPeak();

}  // namespace vorn
