/*
 * Lays a picture out as one byte vector that starts zeroed, so the header bytes not written here,
 * 10, 11 and 16 to 31, stay 0.
 */
#include "tools/sampledata/cel_file.h"

#include <algorithm>
#include <string_view>

namespace sampledata {

std::vector<std::uint8_t> encode_cel(const Picture& picture) {
    std::vector<std::uint8_t> bytes(kCelPixelOffset + picture.pixels.size(), 0);
    // Our header: a signature, then width and rows as little-endian 16-bit values.
    constexpr std::string_view kSignature = "MODE13 CEL";
    std::copy(kSignature.begin(), kSignature.end(), bytes.begin());
    // The low byte comes first: 320 is stored as 0x40, 0x01 and 200 rows as 0xC8, 0x00.
    bytes[12] = std::uint8_t(kWidth & 0xFF);
    bytes[13] = std::uint8_t(kWidth >> 8);
    bytes[14] = std::uint8_t(picture.rows & 0xFF);
    bytes[15] = std::uint8_t(picture.rows >> 8);
    std::copy(picture.palette.begin(), picture.palette.end(), bytes.begin() + kCelHeaderSize);
    std::copy(picture.pixels.begin(), picture.pixels.end(), bytes.begin() + kCelPixelOffset);
    return bytes;
}

}  // namespace sampledata
