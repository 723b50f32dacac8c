#pragma once

// What the image codec module and its caller agree on. Both sides link the
// same OpenCV core, so a cv::Mat crosses the boundary as it is.

#include <cstddef>

namespace cv {
class Mat;
}

namespace KestroCore {

constexpr const char *kImageCodecModule = "kestro-imagecodec.so";
// Raised whenever the functions below change.
constexpr int kImageCodecVersion = 1;

using ImageCodecVersionFn = int (*)();
// cv::imdecode of size bytes with the imread flags; false for no picture.
using ImageCodecDecodeFn = bool (*)(const unsigned char *data, size_t size, int flags, cv::Mat *out);

} // namespace KestroCore
