/*
 * Builds a whole PNG in memory and then writes it to disk in one call. Header, palette and pixel
 * rows are gathered in byte vectors, the rows are compressed with zlib, and each part becomes a
 * chunk behind the file signature. A failure before the file is opened therefore leaves an
 * existing file at that path untouched.
 */
#include "platform/png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace pc {

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t v) {
    // PNG integers are big-endian, so the top byte goes first.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Length, type, data and the CRC of type and data.
void put_chunk(Bytes& out, std::string_view type, const Bytes& data) {
    put32(out, std::uint32_t(data.size()));
    const std::size_t type_at = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC starts at type_at, which leaves the four length bytes out of it.
    put32(out, std::uint32_t(crc32(0, out.data() + type_at, uInt(out.size() - type_at))));
}

}  // namespace

bool write_indexed_png(const std::string& path, const Frame& frame) {
    // The row loop below copies full widths, so a pixel count that doesn't match would read past
    // the end.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() != std::size_t(frame.width) * std::size_t(frame.height))
        return false;

    Bytes header;
    put32(header, std::uint32_t(frame.width));
    put32(header, std::uint32_t(frame.height));
    header.insert(header.end(), {8, 3, 0, 0, 0});  // depth 8, indexed, deflate, no filter, no interlace

    Bytes palette;
    for (const std::uint8_t level : frame.dac) palette.push_back(dac_to_8bit(level));

    // Each row behind a filter byte of 0 (none).
    Bytes rows;
    const std::size_t width = std::size_t(frame.width);
    for (std::size_t at = 0; at < frame.pixels.size(); at += width) {
        rows.push_back(0);
        rows.insert(rows.end(), frame.pixels.begin() + std::ptrdiff_t(at), frame.pixels.begin() + std::ptrdiff_t(at + width));
    }
    // compressBound gives the worst case; compress2 then replaces packed_size with the real
    // length, to which the buffer is cut.
    uLongf packed_size = compressBound(uLong(rows.size()));
    Bytes packed(packed_size);
    if (compress2(packed.data(), &packed_size, rows.data(), uLong(rows.size()), Z_BEST_COMPRESSION) != Z_OK) return false;
    packed.resize(packed_size);

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    put_chunk(out, "IHDR", header);
    put_chunk(out, "PLTE", palette);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
    // Closing flushes buffered data and can fail too, so its result counts; release() keeps the
    // unique_ptr from closing the file twice.
    return std::fclose(file.release()) == 0 && written;
}

}  // namespace pc
