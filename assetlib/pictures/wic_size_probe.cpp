/*
 * Finds a picture's size without asking for its pixels: WIC reports the first frame from the
 * stream, and for a GIF the logical screen is read from the encoded bytes and merged in. Both
 * arguments are therefore expected to hold the same picture. The WIC objects are released before
 * the COM session ends, and the stream is then sought back to its start.
 */
#include "assetlib/pictures/wic_size_probe.h"

#include <wincodec.h>

#include <algorithm>
#include <string_view>

namespace {

// COM for the length of one probe, unless the thread already runs it in another model, in
// which case that one serves.
class ComSession {
  public:
    ComSession() : result_(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComSession() {
        // S_FALSE, COM already running in this model, also counts as success and needs its own
        // CoUninitialize; RPC_E_CHANGED_MODE took no reference, so there is nothing to give back.
        if (SUCCEEDED(result_)) {
            ::CoUninitialize();
        }
    }
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;

    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

  private:
    HRESULT result_;
};

// A COM interface pointer released when it ends.
template <typename Interface>
class ComPointer {
  public:
    ComPointer() = default;
    ~ComPointer() {
        if (pointer_ != nullptr) {
            pointer_->Release();
        }
    }
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;

    Interface* operator->() const { return pointer_; }
    // For calls that store a new reference; the pointer must still be null then, as an earlier one
    // would be overwritten without a Release.
    Interface** out() { return &pointer_; }

  private:
    Interface* pointer_ = nullptr;
};

std::optional<PictureSize> firstFrameSize(IStream* stream) {
    ComPointer<IWICImagingFactory> factory;
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(factory.out())))) {
        return std::nullopt;
    }
    ComPointer<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.out()))) {
        return std::nullopt;
    }
    ComPointer<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(decoder->GetFrame(0, frame.out())) || FAILED(frame->GetSize(&width, &height))) {
        return std::nullopt;
    }
    return PictureSize{width, height};
}

// A GIF's logical screen, which GDI+ makes the picture's size while WIC gives the frame's.
std::optional<PictureSize> gifScreenSize(std::span<const std::uint8_t> encoded) {
    constexpr std::string_view kSignature = "GIF";
    // Six signature bytes, then width and height in two bytes each.
    constexpr std::size_t kScreenEnd = 10;
    if (encoded.size() < kScreenEnd ||
        !std::equal(kSignature.begin(), kSignature.end(), encoded.begin())) {
        return std::nullopt;
    }
    // Low byte first: 0x40 0x01 gives 64 + 256 = 320.
    return PictureSize{static_cast<std::uint32_t>(encoded[6] | encoded[7] << 8),
                       static_cast<std::uint32_t>(encoded[8] | encoded[9] << 8)};
}

void rewind(IStream* stream) {
    const LARGE_INTEGER start{};
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
}

}  // namespace

std::optional<PictureSize> probePictureSize(std::span<const std::uint8_t> encoded,
                                            IStream* stream) {
    std::optional<PictureSize> size;
    {
        const ComSession com;
        if (com.usable()) {
            size = firstFrameSize(stream);
        }
    }
    // WIC may have moved the stream's position, in a failed probe too.
    rewind(stream);
    if (const std::optional<PictureSize> screen = gifScreenSize(encoded)) {
        const PictureSize frame = size.value_or(PictureSize{0, 0});
        // A 100 x 50 screen with a 120 x 40 frame gives 120 x 50; when WIC failed, the frame
        // counts as 0 x 0 and the screen alone decides.
        size = PictureSize{std::max(frame.width, screen->width),
                           std::max(frame.height, screen->height)};
    }
    return size;
}
