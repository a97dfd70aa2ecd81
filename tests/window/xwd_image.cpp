/*
 * Reads an X window dump into RGB pixels. The header's big-endian fields give the layout; once
 * format, size and file length pass the checks, each pixel is assembled as an integer in the
 * file's byte order and split by the three colour masks. The colour map is skipped.
 */
#include <bit>

#include "read_file.h"
#include "rgb_image.h"

namespace window_test {

namespace {

constexpr std::size_t kHeaderFields = 25;
constexpr std::size_t kColourEntrySize = 12;
constexpr std::uint32_t kZPixmap = 2;
constexpr std::uint32_t kTrueColor = 4;
constexpr std::uint32_t kDirectColor = 5;  // Xvfb's, with an identity colour map

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint8_t component(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask would lead to a shift by 32 and a division by 0.
    if (mask == 0) return 0;
    // Moves the field down to bit 0 and scales it to 0..255. Mask F800h has a maximum of 31, so 31
    // becomes 255 and 16 becomes 131.
    std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    std::uint32_t max = mask >> std::countr_zero(mask);
    return std::uint8_t(value * 255 / max);
}

}  // namespace

RgbImage read_xwd(const std::string& path, std::string& error) {
    auto file = read_file(path);
    if (!file || file->size() < kHeaderFields * 4) {
        error = path + ": not an xwd file";
        return {};
    }
    const std::vector<std::uint8_t>& bytes = *file;
    std::uint32_t h[kHeaderFields];
    for (std::size_t i = 0; i < kHeaderFields; ++i) h[i] = be32(&bytes[i * 4]);
    std::uint32_t header_size = h[0], version = h[1], format = h[2], width = h[4], height = h[5];
    std::uint32_t byte_order = h[7], bits = h[11], stride = h[12], visual = h[13];
    std::uint32_t masks[3] = {h[14], h[15], h[16]};
    std::uint32_t colours = h[19];
    if (version != 7 || format != kZPixmap || (visual != kTrueColor && visual != kDirectColor) || (bits != 24 && bits != 32) ||
        width == 0 || height == 0 || width > 8192 || height > 8192 || stride < width * bits / 8) {
        error = path + ": not a 24- or 32-bit true colour xwd dump";
        return {};
    }
    std::size_t data = std::size_t(header_size) + std::size_t(colours) * kColourEntrySize;
    // The first test keeps the subtraction from wrapping. The stride can't be 0 here, since it was
    // checked against the bytes of a non-empty row.
    if (data > bytes.size() || (bytes.size() - data) / stride < height) {
        error = path + ": xwd file is cut short";
        return {};
    }
    std::size_t pixel_bytes = bits / 8;
    RgbImage image{int(width), int(height), {}};
    image.pixels.reserve(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        // Rows lie a stride apart, which may be more than their pixels take.
        const std::uint8_t* row = &bytes[data + std::size_t(y) * stride];
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint8_t* p = row + x * pixel_bytes;
            std::uint32_t pixel = 0;
            for (std::size_t b = 0; b < pixel_bytes; ++b) {
                // Bytes are joined most significant first, so a least-first file is read
                // backwards: 33 22 11 00 gives 00112233h.
                std::size_t i = byte_order == 0 ? pixel_bytes - 1 - b : b;  // 0: least first
                pixel = pixel << 8 | p[i];
            }
            image.pixels.push_back(
                Rgb{component(pixel, masks[0]), component(pixel, masks[1]), component(pixel, masks[2])});
        }
    }
    return image;
}

}  // namespace window_test
