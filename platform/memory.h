// Memory of the emulated PC: 16-bit segments naming 64 KB blocks, far pointers,
// byte and block access, static blocks and the far heap.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pc {

using Segment = std::uint16_t;
inline constexpr Segment kVideoSegment = 0xA000;

namespace detail {
// Host storage of every ordinary block, indexed by segment; null for the display,
// unknown and freed segments, which take the slow path.
extern std::uint8_t* block_table[65536];
std::uint8_t peek_slow(Segment seg, std::uint16_t off);
void poke_slow(Segment seg, std::uint16_t off, std::uint8_t value);
}  // namespace detail

// One byte load or store. The offset wraps inside the segment's 64 KB block.
inline std::uint8_t peek(Segment seg, std::uint16_t off) {
    std::uint8_t* block = detail::block_table[seg];
    return block ? block[off] : detail::peek_slow(seg, off);
}
inline void poke(Segment seg, std::uint16_t off, std::uint8_t value) {
    std::uint8_t* block = detail::block_table[seg];
    if (block) block[off] = value; else detail::poke_slow(seg, off, value);
}
// A 16-bit word, little-endian, as two byte accesses (the second at off + 1, wrapping).
std::uint16_t peekw(Segment seg, std::uint16_t off);
void pokew(Segment seg, std::uint16_t off, std::uint16_t value);

// Block operations in ascending order, byte by byte as a repeated string instruction
// would do them; offsets wrap at 64 KB. A000h goes through the adapter.
void fill(Segment seg, std::uint16_t off, std::uint8_t value, std::uint32_t count);
void fill_words(Segment seg, std::uint16_t off, std::uint16_t value, std::uint32_t words);
void copy(Segment src, std::uint16_t src_off, Segment dst, std::uint16_t dst_off,
          std::uint32_t count);
void copy_words(Segment src, std::uint16_t src_off, Segment dst, std::uint16_t dst_off,
                std::uint32_t words);
// Adds value to each of count bytes (modulo 256), in ascending order, as a loop of byte
// loads and stores does it: at A000h one single access after another, at their cost.
void add(Segment seg, std::uint16_t off, std::uint8_t value, std::uint32_t count);
// Between emulated memory and host memory.
void read(Segment seg, std::uint16_t off, std::uint8_t* dst, std::uint32_t count);
void write(Segment seg, std::uint16_t off, const std::uint8_t* src, std::uint32_t count);

// A far pointer: segment and offset. Arithmetic wraps the offset in 16 bits.
struct FarPtr {
    Segment seg = 0;
    std::uint16_t off = 0;

    class ByteRef {
    public:
        ByteRef(Segment s, std::uint16_t o) : seg_(s), off_(o) {}
        operator std::uint8_t() const { return peek(seg_, off_); }
        ByteRef& operator=(std::uint8_t v) { poke(seg_, off_, v); return *this; }
        ByteRef& operator=(const ByteRef& other) { return *this = std::uint8_t(other); }
    private:
        Segment seg_;
        std::uint16_t off_;
    };

    bool is_null() const { return seg == 0 && off == 0; }
    explicit operator bool() const { return !is_null(); }
    ByteRef operator[](std::uint32_t i) const { return ByteRef(seg, std::uint16_t(off + i)); }
    ByteRef operator*() const { return ByteRef(seg, off); }
    FarPtr operator+(std::uint32_t n) const { return FarPtr{seg, std::uint16_t(off + n)}; }
    friend bool operator==(const FarPtr&, const FarPtr&) = default;
};

inline constexpr FarPtr kVideo{kVideoSegment, 0};

// A block that lives as long as the program (a unit's static screen): zero-filled,
// at offset 0 of a segment of its own. Never fails, never in the heap ledger.
Segment static_block();

// Far heap: zero-filled blocks, each at offset 0 of its own segment. Null on failure
// (also when failure injection says so). Releasing marks the segment free; any later
// access to it ends the program with a diagnostic.
FarPtr farcalloc(std::uint32_t size);
void farfree(FarPtr block);
// Blocks still held: for the exit summary and tests.
std::size_t heap_blocks_held();

}  // namespace pc
