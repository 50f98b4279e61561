// JPEG through libjpeg-turbo's libjpeg API, which reads every JPEG that libjpeg reads: baseline,
// progressive and arithmetic-coded; greyscale, YCbCr, RGB, CMYK and YCCK; any sampling factors,
// the unusual ones (4:4:0, 4:1:1, asymmetric) included; restart markers. TurboJPEG's simpler API
// is not used because it refuses pictures whose subsampling it has no name for.
//
// libjpeg reports a fatal error through error_exit, which must not return; ours longjmps back to
// decodeGuarded. Every frame between the setjmp and a longjmp therefore holds only trivially
// destructible objects: the canvas lives in the caller, the CMYK scratch row in libjpeg's pool.
// Warnings (corrupt or truncated data) are not fatal: libjpeg fills what is missing and goes on.
// The progress monitor, which libjpeg calls as it reads the input, ends a decode past
// kMaxJpegScans scans the same way.
#include "assetlib/pictures/codec_formats.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>  // jpeglib.h uses FILE without including it

#include <jpeglib.h>

namespace {

// Working memory libjpeg may take besides the canvas: the whole-picture coefficient buffers of a
// progressive or multi-scan picture, 3 bytes a pixel at 4:2:0 and 6 at 4:4:4. A picture that
// needs more does not decode. Half the canvas limit keeps one decode within 1.5 GiB, and still
// admits progressive pictures of 13000 x 13000 pixels at 4:2:0.
constexpr long kMaxDecoderMemory = 1L << 29;

// Rows offered to libjpeg per call; it fills as many as it has ready.
constexpr JDIMENSION kRowsPerRead = 16;

constexpr int kInkChannels = 4;

struct JpegErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Everything a decode changes lives outside the function that calls setjmp: its own locals,
// changed after setjmp, would have indeterminate values once longjmp lands there.
struct JpegSession {
    jpeg_decompress_struct info;
    JpegErrorTrap trap;
    jpeg_progress_mgr progress;
};

[[noreturn]] void leaveDecode(j_common_ptr info) {
    // info->err points at the manager, the first member of the trap.
    std::longjmp(reinterpret_cast<JpegErrorTrap*>(info->err)->jump, 1);
}

// libjpeg calls this before each step of reading the input, and a progressive picture's scans
// are read one by one, all before the first row comes out.
void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) {
        leaveDecode(info);
    }
}

void installScanLimit(JpegSession& session) {
    session.progress.progress_monitor = limitScans;
    session.info.progress = &session.progress;
}

void ignoreMessage(j_common_ptr, int) {}

void ignoreOutput(j_common_ptr) {}

void installErrorTrap(JpegSession& session) {
    session.info.err = jpeg_std_error(&session.trap.manager);
    session.trap.manager.error_exit = leaveDecode;
    session.trap.manager.emit_message = ignoreMessage;
    session.trap.manager.output_message = ignoreOutput;
}

bool isInkBased(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

// x / 255 rounded to the nearest integer, for x up to 255 * 255.
std::uint8_t divideBy255(unsigned x) {
    return static_cast<std::uint8_t>((x + 128 + ((x + 128) >> 8)) >> 8);
}

// One row of CMYK ink amounts to RGB: each colour is the light left by its ink and the black.
// Adobe's writers store the inks inverted (0 full ink), which is then already the light left.
void convertInkRow(const JSAMPLE* ink, std::uint8_t* rgb, JDIMENSION width, bool invertedInk) {
    const unsigned flip = invertedInk ? 0 : 255;
    for (JDIMENSION x = 0; x < width; ++x, ink += kInkChannels, rgb += kBytesPerPixel) {
        const unsigned black = flip ^ ink[3];
        rgb[0] = divideBy255((flip ^ ink[0]) * black);
        rgb[1] = divideBy255((flip ^ ink[1]) * black);
        rgb[2] = divideBy255((flip ^ ink[2]) * black);
    }
}

bool readRgbRows(jpeg_decompress_struct& info, PictureCanvas& canvas) {
    JSAMPROW rows[kRowsPerRead];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        const JDIMENSION count = std::min(kRowsPerRead, info.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = canvas.row(first + i);
        }
        if (jpeg_read_scanlines(&info, rows, count) == 0) {
            return false;
        }
    }
    return true;
}

bool readInkRows(jpeg_decompress_struct& info, PictureCanvas& canvas) {
    JSAMPARRAY ink = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * kInkChannels, 1);
    const bool invertedInk = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        const JDIMENSION y = info.output_scanline;
        if (jpeg_read_scanlines(&info, ink, 1) == 0) {
            return false;
        }
        convertInkRow(ink[0], canvas.row(y), info.output_width, invertedInk);
    }
    return true;
}

bool readJpeg(std::span<const std::uint8_t> encoded, jpeg_decompress_struct& info,
              PictureCanvas& canvas) {
    jpeg_mem_src(&info, encoded.data(), encoded.size());
    jpeg_read_header(&info, TRUE);
    // The size is checked against the limit before libjpeg allocates anything that grows with it.
    if (!canvas.reserve(info.image_width, info.image_height)) {
        return false;
    }
    info.mem->max_memory_to_use = kMaxDecoderMemory;
    const bool inkBased = isInkBased(info.jpeg_color_space);
    info.out_color_space = inkBased ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    if (info.output_width != canvas.width() || info.output_height != canvas.height()) {
        return false;
    }
    return inkBased ? readInkRows(info, canvas) : readRgbRows(info, canvas);
}

// False when libjpeg gave up on the picture: its error_exit returns here through longjmp.
bool decodeGuarded(JpegSession& session, std::span<const std::uint8_t> encoded,
                   PictureCanvas& canvas) {
    if (setjmp(session.trap.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&session.info);
    installScanLimit(session);
    return readJpeg(encoded, session.info, canvas);
}

}  // namespace

bool decodeJpeg(std::span<const std::uint8_t> encoded, PictureCanvas& canvas) {
    // Zeroed, so that destroying is safe even when creating failed.
    JpegSession session{};
    installErrorTrap(session);
    // Trailing data after the last row is not read: jpeg_finish_decompress could only turn a
    // complete picture into an error.
    const bool decoded = decodeGuarded(session, encoded, canvas);
    jpeg_destroy_decompress(&session.info);
    return decoded;
}
