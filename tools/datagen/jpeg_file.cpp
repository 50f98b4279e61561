/*
 * Wraps one TurboJPEG compression, with the C handle and the output buffer each owned by a
 * unique_ptr, so that both are released on return and on a throw.
 */
#include "jpeg_file.h"

#include <turbojpeg.h>

#include <memory>
#include <string>

namespace {

struct CompressorDeleter {
    void operator()(void* handle) const { tjDestroy(handle); }
};
struct BufferDeleter {
    void operator()(unsigned char* buffer) const { tjFree(buffer); }
};

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Picture& picture, int quality) {
    const std::unique_ptr<void, CompressorDeleter> compressor(tjInitCompress());
    if (!compressor) {
        throw JpegError("TurboJPEG could not start its compressor");
    }
    unsigned char* output = nullptr;
    unsigned long outputSize = 0;
    const int status =
        tjCompress2(compressor.get(), picture.rgb.data(), picture.width, 0, picture.height,
                    TJPF_RGB, &output, &outputSize, TJSAMP_444, quality, TJFLAG_ACCURATEDCT);
    // Takes ownership before the status check, so a failure frees the buffer too.
    const std::unique_ptr<unsigned char, BufferDeleter> buffer(output);
    if (status != 0) {
        throw JpegError(std::string("JPEG encoding failed: ") + tjGetErrorStr2(compressor.get()));
    }
    return {output, output + outputSize};
}
