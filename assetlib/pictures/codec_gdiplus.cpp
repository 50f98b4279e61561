// The Windows picture codec: GDI+ decodes whatever it reads (JPEG, PNG, the first frame of a GIF,
// BMP, TIFF) from a COM stream over a movable global memory block that holds a copy of the
// encoded bytes. The decoded picture is read back as 24-bit rows, which GDI+ keeps in blue,
// green, red order, and written into the canvas as red, green, blue. The size is checked against
// the canvas's limits before GDI+ decodes (wic_size_probe.h).
#include "assetlib/pictures/picture_codec.h"

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <cstring>
#include <optional>

#include "assetlib/pictures/wic_size_probe.h"

namespace {

namespace gdip = Gdiplus::DllExports;

// GDI+ runs for the length of one decode, so the library keeps nothing between calls and has no
// work to do when it is loaded or unloaded.
class GdiplusSession {
  public:
    GdiplusSession() {
        const Gdiplus::GdiplusStartupInput input;
        started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession() {
        if (started_) {
            Gdiplus::GdiplusShutdown(token_);
        }
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool started() const { return started_; }

  private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

// A copy of the encoded bytes in a movable global block, and a stream that reads it from its
// start. Releasing the stream leaves the block, which is freed after it.
class EncodedStream {
  public:
    explicit EncodedStream(std::span<const std::uint8_t> encoded)
        : block_(::GlobalAlloc(GMEM_MOVEABLE, encoded.size())) {
        if (block_ == nullptr) {
            return;
        }
        void* bytes = ::GlobalLock(block_);
        if (bytes == nullptr) {
            return;
        }
        std::memcpy(bytes, encoded.data(), encoded.size());
        ::GlobalUnlock(block_);
        if (::CreateStreamOnHGlobal(block_, FALSE, &stream_) != S_OK) {
            stream_ = nullptr;
        }
    }
    ~EncodedStream() {
        if (stream_ != nullptr) {
            stream_->Release();
        }
        if (block_ != nullptr) {
            ::GlobalFree(block_);
        }
    }
    EncodedStream(const EncodedStream&) = delete;
    EncodedStream& operator=(const EncodedStream&) = delete;

    IStream* stream() const { return stream_; }

  private:
    HGLOBAL block_;
    IStream* stream_ = nullptr;
};

// A picture decoded by GDI+, disposed of when the object ends.
class DecodedBitmap {
  public:
    explicit DecodedBitmap(IStream* stream) {
        if (gdip::GdipCreateBitmapFromStream(stream, &bitmap_) != Gdiplus::Ok) {
            bitmap_ = nullptr;
        }
    }
    ~DecodedBitmap() {
        if (bitmap_ != nullptr) {
            gdip::GdipDisposeImage(bitmap_);
        }
    }
    DecodedBitmap(const DecodedBitmap&) = delete;
    DecodedBitmap& operator=(const DecodedBitmap&) = delete;

    Gdiplus::GpBitmap* bitmap() const { return bitmap_; }

  private:
    Gdiplus::GpBitmap* bitmap_ = nullptr;
};

void copyRowAsRgb(const std::uint8_t* blueGreenRed, std::uint8_t* rgb, std::uint32_t width) {
    for (std::uint32_t x = 0; x < width; ++x) {
        rgb[x * 3] = blueGreenRed[x * 3 + 2];
        rgb[x * 3 + 1] = blueGreenRed[x * 3 + 1];
        rgb[x * 3 + 2] = blueGreenRed[x * 3];
    }
}

bool copyPixels(Gdiplus::GpBitmap* bitmap, PictureCanvas& canvas) {
    const Gdiplus::GpRect whole(0, 0, static_cast<INT>(canvas.width()),
                                static_cast<INT>(canvas.height()));
    Gdiplus::BitmapData locked{};
    if (gdip::GdipBitmapLockBits(bitmap, &whole, Gdiplus::ImageLockModeRead, PixelFormat24bppRGB,
                                 &locked) != Gdiplus::Ok) {
        return false;
    }
    const auto* top = static_cast<const std::uint8_t*>(locked.Scan0);
    for (std::uint32_t y = 0; y < canvas.height(); ++y) {
        // The stride is negative for pictures that GDI+ holds bottom-up.
        copyRowAsRgb(top + static_cast<std::ptrdiff_t>(y) * locked.Stride, canvas.row(y),
                     canvas.width());
    }
    gdip::GdipBitmapUnlockBits(bitmap, &locked);
    return true;
}

}  // namespace

bool decodePicture(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    if (encoded.empty()) {
        return false;
    }
    const GdiplusSession session;
    if (!session.started()) {
        return false;
    }
    const EncodedStream source(encoded);
    if (source.stream() == nullptr) {
        return false;
    }
    // GDI+ tells a picture's size only once it has decoded it whole: a picture the canvas does
    // not admit is refused from its headers first. One whose size they do not give is decoded,
    // and the canvas checks it then.
    const std::optional<PictureSize> size = probePictureSize(encoded, source.stream());
    if (size && !canvas.admits(size->width, size->height)) {
        return false;
    }
    const DecodedBitmap decoded(source.stream());
    if (decoded.bitmap() == nullptr) {
        return false;
    }
    UINT width = 0;
    UINT height = 0;
    gdip::GdipGetImageWidth(decoded.bitmap(), &width);
    gdip::GdipGetImageHeight(decoded.bitmap(), &height);
    return canvas.reserve(width, height) && copyPixels(decoded.bitmap(), canvas);
}
