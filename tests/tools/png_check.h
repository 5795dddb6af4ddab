#pragma once

#include <png.h>

#include <string>
#include <vector>

namespace dorvex::testing {

/// A decoded PNG: its size and RGBA pixels; width 0 when it does not decode.
struct DecodedPng {
  unsigned width = 0;
  unsigned height = 0;
  std::vector<unsigned char> rgba;

  /// The pixel at x, y as 0xRRGGBB.
  unsigned Pixel(unsigned x, unsigned y) const {
    const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return (static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2];
  }
};

/// Decodes a PNG whole with libpng.
inline DecodedPng DecodePng(const void* data, size_t size) {
  DecodedPng decoded;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return decoded;
  image.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return decoded;
  }
  decoded.width = image.width;
  decoded.height = image.height;
  decoded.rgba = std::move(pixels);
  return decoded;
}

}  // namespace dorvex::testing
