/*
 * Turns an 8-bit indexed PNG into RGB pixels. One walk over the chunks gathers the size, the
 * palette and the joined IDAT data; zlib inflates that data, the row filters are undone in place,
 * and each index is looked up in the palette. Chunk checksums are not compared.
 */
#include <zlib.h>

#include <cstdlib>
#include <cstring>

#include "read_file.h"
#include "rgb_image.h"

namespace window_test {

namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Picks whichever of left, above and upper left lies closest to a + b - c, with ties going in that
// order. For 10, 20 and 12 the estimate is 18 and the distances are 8, 2 and 6, so it gives 20.
int paeth(int a, int b, int c) {
    int p = a + b - c;
    int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the per-row filters of a one-byte-a-pixel image in place; false on a bad filter.
bool unfilter(std::vector<std::uint8_t>& data, int width, int height) {
    // Each row starts with its filter number, so pixels run from row[1] to row[width].
    std::size_t stride = std::size_t(width) + 1;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = &data[std::size_t(y) * stride];
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (int x = 1; x <= width; ++x) {
            // Neighbours outside the image count as 0. The others must already be unfiltered,
            // which is why rows go top down and pixels left to right.
            int a = x > 1 ? row[x - 1] : 0, b = up ? up[x] : 0, c = up && x > 1 ? up[x - 1] : 0;
            switch (row[0]) {
            case 0: break;
            case 1: row[x] = std::uint8_t(row[x] + a); break;
            case 2: row[x] = std::uint8_t(row[x] + b); break;
            case 3: row[x] = std::uint8_t(row[x] + (a + b) / 2); break;
            case 4: row[x] = std::uint8_t(row[x] + paeth(a, b, c)); break;
            default: return false;
            }
        }
    }
    return true;
}

}  // namespace

RgbImage read_indexed_png(const std::string& path, std::string& error) {
    auto file = read_file(path);
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!file || file->size() < 8 || std::memcmp(file->data(), signature, 8) != 0) {
        error = path + ": not a PNG file";
        return {};
    }
    const std::vector<std::uint8_t>& bytes = *file;
    int width = 0, height = 0;
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> compressed;
    // A chunk has 12 bytes besides its body: length, type and checksum, 4 each.
    for (std::size_t pos = 8; pos + 12 <= bytes.size();) {
        std::uint32_t length = be32(&bytes[pos]);
        // The loop condition keeps this subtraction from wrapping. A chunk that runs past the end
        // of the file ends the walk.
        if (length > bytes.size() - pos - 12) break;
        std::string type(reinterpret_cast<const char*>(&bytes[pos + 4]), 4);
        const std::uint8_t* body = &bytes[pos + 8];
        if (type == "IHDR" && length >= 13) {
            width = int(be32(body));
            height = int(be32(body + 4));
            // These bytes are the bit depth, the colour type (3 is indexed) and the interlace
            // method.
            if (body[8] != 8 || body[9] != 3 || body[12] != 0) {
                error = path + ": not an 8-bit indexed PNG";
                return {};
            }
        } else if (type == "PLTE") {
            for (std::uint32_t i = 0; i + 3 <= length; i += 3)
                palette.push_back(Rgb{body[i], body[i + 1], body[i + 2]});
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), body, body + length);
        }
        pos += 12 + length;
    }
    // A missing IHDR leaves the size at 0 and is caught here too. The upper limit bounds the
    // allocation below.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) {
        error = path + ": bad image size";
        return {};
    }
    std::vector<std::uint8_t> data((std::size_t(width) + 1) * std::size_t(height));
    uLongf size = data.size();
    // uncompress sets size to the bytes it produced, so a short stream is refused as well.
    if (uncompress(data.data(), &size, compressed.data(), compressed.size()) != Z_OK ||
        size != data.size() || !unfilter(data, width, height)) {
        error = path + ": bad image data";
        return {};
    }
    RgbImage image{width, height, {}};
    image.pixels.reserve(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 1; x <= width; ++x) {
            std::uint8_t index = data[std::size_t(y) * (std::size_t(width) + 1) + std::size_t(x)];
            // An index past the end of the palette becomes black.
            image.pixels.push_back(index < palette.size() ? palette[index] : Rgb{});
        }
    return image;
}

}  // namespace window_test
