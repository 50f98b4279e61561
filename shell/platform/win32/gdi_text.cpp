// The Windows port's text: GDI draws the line in the game's font into a
// one-bit bitmap, white on an opaque black background, and the bits are read
// back with GetDIBits in the bottom-up one-bit device-independent layout.
//
// The font asked for is matched to whatever face the system picks for its
// name and character set; when that face lacks characters of the text the
// font must draw, the faces that Chinese Windows ships are asked for in turn,
// then every face that offers the character set, and the first that has them
// all is taken.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/platform/platform.h"
#include "shell/platform/win32/utf16_text.h"

struct platform::Font {
    HFONT handle = nullptr;
};

namespace {

// The game's text is simplified Chinese.
constexpr BYTE kCharacterSet = GB2312_CHARSET;
// Faces of Chinese Windows, asked for when the first match lacks characters.
constexpr const wchar_t* kChineseFaces[] = {L"SimSun", L"NSimSun", L"Microsoft YaHei"};
// What GetGlyphIndicesW gives a character that the face has no glyph for.
constexpr WORD kMissingGlyph = 0xFFFF;

// A memory drawing context compatible with the screen, for one line.
class MemoryContext {
  public:
    MemoryContext() : context_(::CreateCompatibleDC(nullptr)) {}
    ~MemoryContext() {
        if (context_ != nullptr) {
            ::DeleteDC(context_);
        }
    }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;

    HDC get() const { return context_; }

  private:
    HDC context_;
};

class MonochromeBitmap {
  public:
    MonochromeBitmap(int width, int height)
        : bitmap_(::CreateBitmap(width, height, 1, 1, nullptr)) {}
    ~MonochromeBitmap() {
        if (bitmap_ != nullptr) {
            ::DeleteObject(bitmap_);
        }
    }
    MonochromeBitmap(const MonochromeBitmap&) = delete;
    MonochromeBitmap& operator=(const MonochromeBitmap&) = delete;

    HBITMAP get() const { return bitmap_; }

  private:
    HBITMAP bitmap_;
};

// The read-back header with room for the two colours the read-back fills in.
struct OneBitInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colours[2];
};

HFONT createGdiFont(const platform::FontRequest& request, const wchar_t* face) {
    return ::CreateFontW(request.height, request.width, 0, 0, request.weight, request.italic,
                         request.underline, request.strikeOut, kCharacterSet, OUT_TT_PRECIS,
                         CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         face);
}

// True when the face that font resolves to has a glyph for every character
// of text.
bool drawsAll(HFONT font, const std::wstring& text) {
    const MemoryContext context;
    if (context.get() == nullptr) {
        return false;
    }
    const HGDIOBJ previous = ::SelectObject(context.get(), font);
    std::vector<WORD> glyphs(text.size());
    const DWORD mapped =
        ::GetGlyphIndicesW(context.get(), text.c_str(), static_cast<int>(text.size()),
                           glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    ::SelectObject(context.get(), previous);
    return mapped == text.size() &&
           std::find(glyphs.begin(), glyphs.end(), kMissingGlyph) == glyphs.end();
}

int CALLBACK collectFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM faces) {
    // Faces whose name starts with @ are the vertical forms of another.
    if (font->lfFaceName[0] != L'@') {
        reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
    }
    return 1;
}

// The faces to ask for in turn: those of Chinese Windows, then every face
// that offers the game's character set.
std::vector<std::wstring> fallbackFaces() {
    std::vector<std::wstring> faces(std::begin(kChineseFaces), std::end(kChineseFaces));
    const MemoryContext context;
    if (context.get() != nullptr) {
        LOGFONTW wanted{};
        wanted.lfCharSet = kCharacterSet;
        ::EnumFontFamiliesExW(context.get(), &wanted, collectFace, reinterpret_cast<LPARAM>(&faces),
                              0);
    }
    return faces;
}

// The first fallback face that draws all of text, or nullptr.
HFONT fontDrawing(const platform::FontRequest& request, const std::wstring& text) {
    for (const std::wstring& face : fallbackFaces()) {
        const HFONT font = createGdiFont(request, face.c_str());
        if (font != nullptr && drawsAll(font, text)) {
            return font;
        }
        if (font != nullptr) {
            ::DeleteObject(font);
        }
    }
    return nullptr;
}

int roundUpTo32(int pixels) {
    return (pixels + 31) / 32 * 32;
}

void drawLine(HDC context, HBITMAP bitmap, const std::wstring& text) {
    const HGDIOBJ previous = ::SelectObject(context, bitmap);
    ::SetBkColor(context, RGB(0, 0, 0));
    ::SetTextColor(context, RGB(255, 255, 255));
    ::SetBkMode(context, OPAQUE);
    ::TextOutW(context, 0, 0, text.c_str(), static_cast<int>(text.size()));
    // GetDIBits reads only a bitmap that no context holds.
    ::SelectObject(context, previous);
}

int brightness(const RGBQUAD& colour) {
    return colour.rgbRed + colour.rgbGreen + colour.rgbBlue;
}

// Rows bottom first, each a whole number of 32-bit words, the most
// significant bit leftmost, unpacked into the raster's top-first bytes.
platform::LineRaster rasterOf(const std::vector<std::uint8_t>& bits, const OneBitInfo& info) {
    platform::LineRaster line;
    line.width = info.header.biWidth;
    line.height = info.header.biHeight;
    line.pixels.assign(static_cast<std::size_t>(line.width * line.height), 0);
    // The text was drawn in white: its bits index the brighter colour.
    const unsigned ink = brightness(info.colours[1]) > brightness(info.colours[0]) ? 1 : 0;
    const int rowBytes = roundUpTo32(line.width) / 8;
    for (int y = 0; y < line.height; ++y) {
        const std::uint8_t* row = &bits[static_cast<std::size_t>((line.height - 1 - y) * rowBytes)];
        for (int x = 0; x < line.width; ++x) {
            const unsigned bit = (row[x / 8] >> (7 - x % 8)) & 1U;
            line.pixels[static_cast<std::size_t>(y * line.width + x)] = bit == ink ? 1 : 0;
        }
    }
    return line;
}

platform::LineRaster readBack(HDC context, HBITMAP bitmap) {
    BITMAP size{};
    ::GetObjectW(bitmap, sizeof size, &size);
    OneBitInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size.bmWidth;
    info.header.biHeight = size.bmHeight;  // positive: bottom row first
    info.header.biPlanes = 1;
    info.header.biBitCount = 1;
    info.header.biCompression = BI_RGB;
    info.header.biSizeImage = static_cast<DWORD>(roundUpTo32(size.bmWidth) / 8 * size.bmHeight);
    info.header.biXPelsPerMeter = 1;
    info.header.biYPelsPerMeter = 1;
    std::vector<std::uint8_t> bits(info.header.biSizeImage, 0);
    if (::GetDIBits(context, bitmap, 0, static_cast<UINT>(size.bmHeight), bits.data(),
                    reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) != size.bmHeight) {
        return {};
    }
    return rasterOf(bits, info);
}

}  // namespace

namespace platform {

FontHandle createFont(const FontRequest& request) {
    HFONT handle = createGdiFont(request, win32::wideFromUtf16(request.face).c_str());
    const std::wstring coverage = win32::wideFromUtf16(request.coverage);
    if (handle != nullptr && !coverage.empty() && !drawsAll(handle, coverage)) {
        if (const HFONT whole = fontDrawing(request, coverage)) {
            ::DeleteObject(handle);
            handle = whole;
        }
    }
    if (handle == nullptr) {
        return nullptr;
    }
    return new Font{handle};
}

void deleteFont(FontHandle font) {
    if (font == nullptr) {
        return;
    }
    ::DeleteObject(font->handle);
    delete font;
}

LineRaster rasteriseLine(FontHandle font, std::u16string_view text) {
    if (font == nullptr) {
        return {};
    }
    const MemoryContext context;
    if (context.get() == nullptr) {
        return {};
    }
    const std::wstring wide = win32::wideFromUtf16(text);
    ::SelectObject(context.get(), font->handle);
    SIZE extent{};
    ::GetTextExtentPoint32W(context.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    if (extent.cx <= 0 || extent.cy <= 0) {
        return {};
    }
    const MonochromeBitmap bitmap(extent.cx, extent.cy);
    if (bitmap.get() == nullptr) {
        return {};
    }
    drawLine(context.get(), bitmap.get(), wide);
    return readBack(context.get(), bitmap.get());
}

}  // namespace platform
