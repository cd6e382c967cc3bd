// Makes video files for tests.
#pragma once

#include <string>
#include <vector>

namespace vorn {

// An MP4 of 34 x 32 at ten pictures a second, with a steady tone. The top half of each picture is one of
// these greys, from 0 to 255, and the bottom half is black.
std::string GreyVideo(const std::vector<int>& greys);

}  // namespace vorn
