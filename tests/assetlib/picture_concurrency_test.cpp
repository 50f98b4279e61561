// Pictures decoded on many threads at once, by both decoders: every thread
// gets the picture that one thread alone gets.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "bmp_builder.h"
#include "tessork.h"

namespace {

using Decoder = int (*)(const Blob*, Image24*);

// The pixels that decoder makes of encoded, or nothing when it fails.
Bytes decodedPixels(Decoder decoder, const Bytes& encoded) {
    Blob blob{const_cast<unsigned char*>(encoded.data()),
              static_cast<std::uint32_t>(encoded.size())};
    Image24 image{};
    if (decoder(&blob, &image) != 1) {
        return {};
    }
    Bytes pixels(image.pixels, image.pixels + std::size_t{3} * image.width * image.height);
    Free24BMP(&image);
    return pixels;
}

TEST(PictureConcurrency, BothDecodersGiveTheSamePicturesOnManyThreads) {
    BmpSpec picture;
    picture.width = 61;
    picture.height = 37;
    const Bytes bmp = makeBmp(picture);
    for (const Decoder decoder : {&BMP24bitXQ, &JPEG24bitXQ}) {
        const Bytes expected = decodedPixels(decoder, bmp);
        ASSERT_EQ(expected.size(), std::size_t{3} * 61 * 37);
        std::atomic<int> wrongPictures{0};
        std::vector<std::thread> threads;
        threads.reserve(6);
        for (int t = 0; t < 6; ++t) {
            threads.emplace_back([&] {
                for (int i = 0; i < 100; ++i) {
                    wrongPictures += decodedPixels(decoder, bmp) == expected ? 0 : 1;
                }
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(wrongPictures, 0);
    }
}

}  // namespace
