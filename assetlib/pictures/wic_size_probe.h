// The size of an encoded picture read from its headers by the Windows Imaging Component, before
// anything decodes its pixels. GDI+, which decodes the pictures on Windows, learns a picture's
// size only by decoding it whole, so the codec asks here first whether the size is admitted.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <cstdint>
#include <optional>
#include <span>

struct PictureSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The size GDI+ will give the picture in encoded, read through stream, which holds the same
// bytes and is left at its start. Nothing when no decoder of the system reads the headers.
std::optional<PictureSize> probePictureSize(std::span<const std::uint8_t> encoded, IStream* stream);
