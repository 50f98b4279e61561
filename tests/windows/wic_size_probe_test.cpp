// The size probe that lets the GDI+ codec refuse a picture before GDI+ decodes it: the size from
// the headers alone, the stream left at its start for GDI+, nothing for bytes of no picture.
#include <gtest/gtest.h>

#include <optional>

#include "assetlib/pictures/wic_size_probe.h"
#include "bmp_builder.h"
#include "tiny_gif.h"

namespace {

// A stream over a copy of bytes, released when it ends.
class MemoryStream {
  public:
    explicit MemoryStream(const Bytes& bytes) {
        if (::CreateStreamOnHGlobal(nullptr, TRUE, &stream_) == S_OK) {
            stream_->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
            const LARGE_INTEGER start{};
            stream_->Seek(start, STREAM_SEEK_SET, nullptr);
        }
    }
    ~MemoryStream() {
        if (stream_ != nullptr) {
            stream_->Release();
        }
    }
    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    IStream* get() const { return stream_; }

    ULONGLONG position() const {
        const LARGE_INTEGER here{};
        ULARGE_INTEGER position{};
        stream_->Seek(here, STREAM_SEEK_CUR, &position);
        return position.QuadPart;
    }

  private:
    IStream* stream_ = nullptr;
};

std::optional<PictureSize> probe(const Bytes& bytes) {
    const MemoryStream stream(bytes);
    EXPECT_NE(stream.get(), nullptr);
    const std::optional<PictureSize> size = probePictureSize(bytes, stream.get());
    EXPECT_EQ(stream.position(), 0u);
    return size;
}

TEST(WicSizeProbe, ReadsTheSizeOfABmpFromItsHeader) {
    const std::optional<PictureSize> size = probe(makeBmp({640, 480}));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 640u);
    EXPECT_EQ(size->height, 480u);
}

// WIC gives the first frame, of one pixel; GDI+ gives the screen.
TEST(WicSizeProbe, GivesAGifTheSizeOfItsScreen) {
    const std::optional<PictureSize> size = probe(gifWithScreen(18918, 18918));
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(size->width, 18918u);
    EXPECT_EQ(size->height, 18918u);
}

TEST(WicSizeProbe, GivesNothingForBytesOfNoPicture) {
    EXPECT_FALSE(probe(Bytes(64, 'x')).has_value());
}

}  // namespace
