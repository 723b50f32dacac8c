// The one place that calls OpenCV's image codecs. It is a module of its own,
// opened by core/imagedecode.cpp at the first decode: the codec library
// brings some 140 libraries with it, which a scan that decodes no picture
// (and the window at rest) should not load.

#include "core/imagecodec/imagecodec.h"

#include <opencv2/imgcodecs.hpp>

extern "C" __attribute__((visibility("default"))) int kestro_imagecodec_version()
{
    return KestroCore::kImageCodecVersion;
}

extern "C" __attribute__((visibility("default"))) bool kestro_imagecodec_decode(const unsigned char *data,
                                                                                 size_t size, int flags,
                                                                                 cv::Mat *out)
{
    try {
        const cv::Mat raw(1, int(size), CV_8UC1, const_cast<unsigned char *>(data));
        *out = cv::imdecode(raw, flags);
    } catch (...) {
        out->release();
    }
    return !out->empty();
}
