// Block operations against the same operations done one byte at a time, in each layout
// of display memory, near the 64 KB wrap and with overlapping copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/pc.h"

namespace {

// What Pc sets up before an operation. A bit of map_mask lets writes reach one plane, so 0x05
// writes planes 0 and 2; read_map is the number of the plane that reads come from.
struct Layout {
    const char* name;
    bool chain4;
    std::uint8_t map_mask;  // planar writes
    std::uint8_t read_map;  // planar reads
};

// The chain-4 entry stays first, because the second test takes kLayouts[0].
const Layout kLayouts[] = {
    {"chain-4", true, 0x0F, 0},
    {"planar, all planes", false, 0x0F, 2},
    {"planar, planes 0 and 2, read 1", false, 0x05, 1},
    {"planar, plane 3", false, 0x08, 3},
    {"planar, no plane", false, 0x00, 0},
};

enum class Kind { copy, fill, fill_words, read, write, add };
enum class Where { display, heap, other_heap };

struct Op {
    const char* name;
    Kind kind;
    Where from, to;  // an operation on one block (all but a copy) uses `to`
    std::uint16_t src_off, dst_off;
    // Reads and writes go through Pc::host, so their count must stay within its 70000 bytes.
    std::uint32_t count;   // bytes, words for fill_words
    std::uint16_t value;   // fill, fill_words, add
    // Display entries come to 100 ns a byte: 0x0300 bytes are 768 and cost 76'800, 9 words are 18
    // bytes and cost 1'800. An add is 2'000 ns a byte, and operations on the heap alone cost 0.
    std::int64_t cost_ns;  // the modelled cost of the block operation
};

constexpr auto D = Where::display;
constexpr auto H = Where::heap;
constexpr auto H2 = Where::other_heap;

// Overlapping copies go both ways, since an ascending byte loop repeats its source when it moves
// up by less than the count. Across the wrap, 0x0300 bytes to 0xFF00 put 0x0100 at the end of the
// segment and 0x0200 at its start.
const Op kOps[] = {
    {"heap to display, whole screen", Kind::copy, H, D, 0, 0, 64000, 0, 6'400'000},
    {"heap to display, across the wrap", Kind::copy, H, D, 0x0100, 0xFF00, 0x0300, 0, 76'800},
    {"heap to display, source wraps", Kind::copy, H, D, 0xFFF0, 0x0011, 64000, 0, 6'400'000},
    {"heap to display, more than 64 KB", Kind::copy, H, D, 0x1234, 0x0003, 70000, 0, 7'000'000},
    {"display to heap, across the wrap", Kind::copy, D, H, 0xFFFD, 0x0007, 1000, 0, 100'000},
    {"display to display", Kind::copy, D, D, 0x0000, 0x8001, 0x2000, 0, 819'200},
    {"display to display, up by 3", Kind::copy, D, D, 100, 103, 5000, 0, 500'000},
    {"display to display, up by 1", Kind::copy, D, D, 7, 8, 300, 0, 30'000},
    {"display to display, down by 1", Kind::copy, D, D, 101, 100, 319, 0, 31'900},
    {"display to display, up across the wrap", Kind::copy, D, D, 0xFFF0, 0xFFF5, 100, 0, 10'000},
    {"display fill, across the wrap", Kind::fill, D, D, 0, 0xFFFE, 10, 0x5A, 1'000},
    {"display word fill from an odd offset", Kind::fill_words, D, D, 0, 0xFFFF, 9, 0x1234, 1'800},
    {"display word fill of one colour", Kind::fill_words, D, D, 0, 0, 32000, 0x0707, 6'400'000},
    {"display read, across the wrap", Kind::read, D, D, 0, 0xFFF9, 40, 0, 4'000},
    {"display write, across the wrap", Kind::write, D, D, 0, 0xFFF9, 40, 0, 4'000},
    {"display add, across the wrap", Kind::add, D, D, 0, 0xFFF9, 40, 0xC5, 80'000},
    {"heap to heap, across both wraps", Kind::copy, H, H2, 0xFFF0, 0xFF00, 0x0200, 0, 0},
    {"heap inside itself, up by 5", Kind::copy, H, H, 10, 15, 1000, 0, 0},
    {"heap inside itself, down by 2", Kind::copy, H, H, 12, 10, 1000, 0, 0},
    {"heap inside itself, up across the wrap", Kind::copy, H, H, 0xFFFE, 0x0001, 20, 0, 0},
    {"heap word fill from an odd offset", Kind::fill_words, H, H, 0, 0xFFFF, 9, 0x1234, 0},
    {"heap fill", Kind::fill, H, H, 0, 0xFFF0, 64000, 0x11, 0},
    {"heap read and write", Kind::write, H, H, 0, 0xFFF9, 40, 0, 0},
    {"heap add, more than 64 KB", Kind::add, H, H, 0, 0xFFF0, 70000, 0xC5, 0},
};

// The i / 251 term keeps the pattern from repeating every 256 bytes, so data misplaced by 256
// still shows: seed(0) is 1 and seed(256) is 2.
std::uint8_t seed(std::uint32_t i) { return std::uint8_t(i * 31 + i / 251 + 1); }

// The display and the clock belong to one global machine that the constructor resets, so a Pc is
// usable only until the next one is built.
struct Pc {
    pc::Segment heap = 0, other_heap = 0;
    std::vector<std::uint8_t> host;

    explicit Pc(const Layout& layout) {
        pc::Settings s;
        s.budget_seconds = 1e6;
        pc::testing::reset(s);
        pc::Regs r;
        // Interrupt 10h sets mode 13h, which starts out chained. It comes before the port writes
        // below, as a mode set programs those same registers.
        r.ax = 0x13;
        pc::int86(0x10, r);
        heap = pc::farcalloc(65536).seg;
        other_heap = pc::farcalloc(65536).seg;
        for (std::uint32_t off = 0; off < 65536; ++off) {
            for (int p = 0; p < 4; ++p)
                pc::vga().plane(p, std::uint16_t(off)) = seed(off * 4 + std::uint32_t(p));
            pc::poke(heap, std::uint16_t(off), seed(off + 7));
            pc::poke(other_heap, std::uint16_t(off), seed(off + 13));
        }
        host.resize(70000);
        for (std::size_t i = 0; i < host.size(); ++i) host[i] = seed(std::uint32_t(i) + 99);
        // A word written to an index port carries the index in its low byte and the value in its
        // high byte: 0x0604 puts 6 in sequencer register 4, which turns chain-4 off.
        if (!layout.chain4) pc::outpw(0x3C4, 0x0604);
        pc::outpw(0x3C4, std::uint16_t(layout.map_mask << 8 | 0x02));
        pc::outpw(0x3CE, std::uint16_t(layout.read_map << 8 | 0x04));
    }

    pc::Segment seg(Where w) const {
        return w == Where::display ? pc::kVideoSegment : w == Where::heap ? heap : other_heap;
    }

    void block(const Op& op) {
        const pc::Segment from = seg(op.from), to = seg(op.to);
        switch (op.kind) {
        case Kind::copy: pc::copy(from, op.src_off, to, op.dst_off, op.count); break;
        case Kind::fill: pc::fill(to, op.dst_off, std::uint8_t(op.value), op.count); break;
        case Kind::fill_words: pc::fill_words(to, op.dst_off, op.value, op.count); break;
        case Kind::read: pc::read(to, op.dst_off, host.data(), op.count); break;
        case Kind::write: pc::write(to, op.dst_off, host.data(), op.count); break;
        case Kind::add: pc::add(to, op.dst_off, std::uint8_t(op.value), op.count); break;
        }
    }

    // The reference that block() is held to. Bytes go in ascending order, which decides the result
    // when source and destination overlap.
    void bytes(const Op& op) {
        const pc::Segment from = seg(op.from), to = seg(op.to);
        // The cast does the wrap: 0xFFF9 + 7 is 0x10000, which becomes 0.
        auto at = [](std::uint16_t off, std::uint32_t i) { return std::uint16_t(off + i); };
        for (std::uint32_t i = 0; i < op.count; ++i) {
            switch (op.kind) {
            case Kind::copy: pc::poke(to, at(op.dst_off, i), pc::peek(from, at(op.src_off, i))); break;
            case Kind::fill: pc::poke(to, at(op.dst_off, i), std::uint8_t(op.value)); break;
            case Kind::fill_words: pc::pokew(to, at(op.dst_off, 2 * i), op.value); break;
            case Kind::read: host[i] = pc::peek(to, at(op.dst_off, i)); break;
            case Kind::write: pc::poke(to, at(op.dst_off, i), host[i]); break;
            // In a planar layout the read comes from one plane and the write goes to the mapped
            // ones: with map 0x05 and read map 1, planes 0 and 2 both become plane 1 plus the
            // value.
            case Kind::add:
                pc::poke(to, at(op.dst_off, i), std::uint8_t(pc::peek(to, at(op.dst_off, i)) + op.value));
                break;
            }
        }
    }

    // Every byte the operation could have changed.
    std::vector<std::uint8_t> state() const {
        // The host buffer comes first, then six bytes for an offset: planes 0 to 3, heap,
        // other_heap. The planes are read directly, so a stray write to an unmapped plane shows
        // too.
        const pc::Vga& v = pc::vga();
        std::vector<std::uint8_t> all(host);
        for (std::uint32_t off = 0; off < 65536; ++off) {
            for (int p = 0; p < 4; ++p) all.push_back(v.plane(p, std::uint16_t(off)));
            all.push_back(pc::peek(heap, std::uint16_t(off)));
            all.push_back(pc::peek(other_heap, std::uint16_t(off)));
        }
        return all;
    }
};

std::string first_difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    // Both vectors come from state() and have the same length. To place an index, take off the
    // 70000 host bytes and divide by 6: byte 70008 leaves 8, which is offset 1, plane 2.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return "first difference at byte " + std::to_string(i) + ": " + std::to_string(a[i]) +
                   " against " + std::to_string(b[i]);
    return "";
}

TEST(DisplayMemory, BlockOperationsEndAsTheirBytesOneByOneWouldInEveryLayout) {
    for (const Layout& layout : kLayouts) {
        for (const Op& op : kOps) {
            SCOPED_TRACE(std::string(layout.name) + ": " + op.name);
            Pc by_block(layout);
            const std::int64_t before = pc::now_ns();
            by_block.block(op);
            EXPECT_EQ(pc::now_ns() - before, op.cost_ns);  // the modelled cost stays
            // Taken before by_byte is built, because that resets the machine that state() reads.
            const std::vector<std::uint8_t> blocks = by_block.state();
            Pc by_byte(layout);
            by_byte.bytes(op);
            EXPECT_EQ(first_difference(blocks, by_byte.state()), "");
        }
    }
}

TEST(DisplayMemory, Chain4BlocksAreTheLinearViewOfThePlanes) {
    Pc machine(kLayouts[0]);
    // In chain-4 the low two bits of an offset choose the plane and the rest the address: 0xFFFE
    // is plane 2 at 0xFFFC. The third byte wraps to offset 0, so host[2] to host[5] fill planes 0
    // to 3 there.
    pc::write(pc::kVideoSegment, 0xFFFE, machine.host.data(), 6);
    const pc::Vga& v = pc::vga();
    EXPECT_EQ(v.plane(2, 0xFFFC), machine.host[0]);
    EXPECT_EQ(v.plane(3, 0xFFFC), machine.host[1]);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(v.plane(p, 0), machine.host[std::size_t(2 + p)]) << p;
}

}  // namespace
