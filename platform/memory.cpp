#include "platform/memory.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <memory>
#include <vector>

#include "platform/byte_runs.h"
#include "platform/machine_impl.h"

namespace pc {

using detail::copy_bytes;
using detail::fill_bytes;

namespace detail {
std::uint8_t* block_table[65536];
}  // namespace detail

namespace {

enum class SegmentState : std::uint8_t { unknown, live, freed };

struct Memory {
    // Owns the bytes, while block_table holds bare pointers to them. farfree leaves the block here
    // and clears the table entry.
    std::vector<std::unique_ptr<std::uint8_t[]>> storage;
    SegmentState state[65536] = {};
    std::map<Segment, std::uint32_t> heap;  // the ledger: segment -> size
    std::set<Segment> statics;
    Segment next = 0x1000;
    long allocations = 0;
};

std::unique_ptr<Memory> g_memory;

Memory& memory() {
    if (!g_memory) g_memory = std::make_unique<Memory>();
    return *g_memory;
}

constexpr std::uint16_t kSegmentStep = 0x0400;

bool is_video(Segment seg) { return seg == kVideoSegment; }

// A fresh segment, never one handed out before while others remain.
std::optional<Segment> take_segment() {
    Memory& m = memory();
    // 64 steps of 0x0400 go once round the segments. The range left out below takes 8 of the 63
    // nonzero ones, so at most 55 blocks can be live at once.
    for (int tries = 0; tries < 65536 / kSegmentStep; ++tries) {
        Segment s = m.next;
        m.next = Segment(m.next + kSegmentStep);
        if (m.next == 0) m.next = kSegmentStep;
        if (s == 0 || (s >= 0xA000 && s < 0xC000)) continue;
        if (m.state[s] == SegmentState::unknown) return s;
    }
    for (int s = kSegmentStep; s < 65536; s += kSegmentStep)  // reuse freed ones last
        if (m.state[s] == SegmentState::freed && !(s >= 0xA000 && s < 0xC000)) return Segment(s);
    return std::nullopt;
}

// Returns 0 when no segment is left, which is unambiguous because segment 0 is never handed out.
// The block is 64 KB whatever size was asked for, so every 16-bit offset falls inside it.
Segment make_block() {
    Memory& m = memory();
    std::optional<Segment> seg = take_segment();
    if (!seg) return 0;
    m.storage.push_back(std::make_unique<std::uint8_t[]>(65536));  // zero-filled
    detail::block_table[*seg] = m.storage.back().get();
    m.state[*seg] = SegmentState::live;
    return *seg;
}

[[noreturn]] void bad_segment(Segment seg, std::uint16_t off, const char* what) {
    const char* why = seg == 0 ? "segment 0 (a null far pointer)"
                      : memory().state[seg] == SegmentState::freed ? "a segment already released"
                                                                   : "a segment that holds no memory";
    fault("%s %04X:%04X, %s", what, seg, off, why);
}

void charge_video(std::uint32_t bytes, bool block) {
    Machine& m = machine();
    if (bytes == 0) m.clock.note_operation();  // no time, but an operation all the same
    m.clock.charge(block ? m.costs.video_block(bytes) : bytes * m.costs.video_access);
}

// Where a block of bytes of a segment lives, checked once per block operation.
std::uint8_t* block_of(Segment seg, const char* what) {
    // A null result tells the caller it is video memory, since other empty segments fault here.
    std::uint8_t* block = detail::block_table[seg];
    if (!block && !is_video(seg)) bad_segment(seg, 0, what);
    return block;
}

// A stretch of a block operation that crosses no 64 KB wrap: from offset src to offset
// dst (the same for a fill), `count` bytes after the first `done`.
struct Run {
    std::uint16_t src, dst;
    std::uint64_t done;
    std::uint32_t count;
};

// Calls op(run) for the runs of an ascending block operation of `count` bytes, in order.
template <class Op>
void in_runs(std::uint16_t src, std::uint16_t dst, std::uint64_t count, Op op) {
    for (std::uint64_t done = 0; done < count;) {
        const std::uint32_t n =
            std::uint32_t(std::min<std::uint64_t>({count - done, 65536u - src, 65536u - dst}));
        op(Run{src, dst, done, n});
        src = std::uint16_t(src + n);
        dst = std::uint16_t(dst + n);
        done += n;
    }
}

// Splits a run of a copy inside one block into pieces of at most `longest` bytes, each
// read whole before it is written. A copy upwards onto its own source repeats the bytes
// between the two offsets, as the byte-by-byte order does: pieces no longer than that
// distance read no byte the copy has written.
template <class Op>
void in_pieces(const Run& run, std::uint32_t longest, Op op) {
    if (run.src < run.dst && std::uint32_t(run.dst - run.src) < run.count)
        longest = std::min<std::uint32_t>(longest, run.dst - run.src);
    for (std::uint32_t done = 0; done < run.count;) {
        const std::uint32_t n = std::min(longest, run.count - done);
        op(Run{std::uint16_t(run.src + done), std::uint16_t(run.dst + done), run.done + done, n});
        done += n;
    }
}

// Display-to-display copies go through a buffer of this size.
constexpr std::uint32_t kPiece = 4096;

void after_copy_to_video(Segment src, std::uint32_t bytes) {
    machine().recorder.copied_to_video(src, bytes);
}

// A single access that is not the plain case below: a stray segment, the first access of
// the program, or one that reaches the clock's deadline.
[[gnu::noinline]] std::uint8_t peek_general(Segment seg, std::uint16_t off) {
    if (!is_video(seg)) bad_segment(seg, off, "read from");
    charge_video(1, false);
    return vga().cpu_read(off);
}

[[gnu::noinline]] void poke_general(Segment seg, std::uint16_t off, std::uint8_t value) {
    if (!is_video(seg)) bad_segment(seg, off, "write to");
    charge_video(1, false);
    vga().cpu_write(off, value);
}

}  // namespace

namespace detail {

// Single accesses to the display, the plain case kept short: the charge and the adapter.
std::uint8_t peek_slow(Segment seg, std::uint16_t off) {
    Machine* m = g_machine;
    if (m && is_video(seg) && m->clock.charge_before_deadline(m->costs.video_access)) [[likely]]
        return m->vga.cpu_read(off);
    return peek_general(seg, off);
}

void poke_slow(Segment seg, std::uint16_t off, std::uint8_t value) {
    Machine* m = g_machine;
    if (m && is_video(seg) && m->clock.charge_before_deadline(m->costs.video_access)) [[likely]]
        return m->vga.cpu_write(off, value);
    poke_general(seg, off, value);
}

// Heap segments become unknown again and can be handed out afresh. The search goes on from where
// next stood, so segment numbers after a reset can differ, while allocations restarts and
// fail_alloc counts from 1 again.
void reset_memory() {
    if (!g_memory) return;
    Memory& m = *g_memory;
    for (int s = 0; s < 65536; ++s) {
        if (m.state[s] == SegmentState::unknown) continue;
        if (m.statics.count(Segment(s))) {
            std::memset(block_table[s], 0, 65536);
        } else {
            block_table[s] = nullptr;
            m.state[s] = SegmentState::unknown;
        }
    }
    m.heap.clear();
    m.allocations = 0;
}

}  // namespace detail

std::uint16_t peekw(Segment seg, std::uint16_t off) {
    std::uint8_t lo = peek(seg, off);
    // The offset wraps within the segment: at 0xFFFF the high byte comes from offset 0.
    return std::uint16_t(lo | peek(seg, std::uint16_t(off + 1)) << 8);
}

void pokew(Segment seg, std::uint16_t off, std::uint16_t value) {
    poke(seg, off, std::uint8_t(value));
    poke(seg, std::uint16_t(off + 1), std::uint8_t(value >> 8));
}

void fill(Segment seg, std::uint16_t off, std::uint8_t value, std::uint32_t count) {
    std::uint8_t* block = block_of(seg, "fill of");
    if (!block) charge_video(count, true);
    in_runs(off, off, count, [&](const Run& r) {
        if (block) std::memset(block + r.dst, value, r.count);
        else vga().cpu_fill_run(r.dst, value, value, r.count);
    });
}

void fill_words(Segment seg, std::uint16_t off, std::uint16_t value, std::uint32_t words) {
    std::uint8_t* block = block_of(seg, "fill of");
    if (!block) charge_video(2 * words, true);
    in_runs(off, off, 2 * std::uint64_t(words), [&](const Run& r) {
        const bool high_first = r.done & 1;  // a run may begin with the high byte of a word
        const std::uint8_t even = std::uint8_t(high_first ? value >> 8 : value);
        const std::uint8_t odd = std::uint8_t(high_first ? value : value >> 8);
        if (block) fill_bytes(block + r.dst, r.count, even, odd);
        else vga().cpu_fill_run(r.dst, even, odd, r.count);
    });
}

void copy(Segment src, std::uint16_t src_off, Segment dst, std::uint16_t dst_off,
          std::uint32_t count) {
    std::uint8_t* from = block_of(src, "copy from");
    std::uint8_t* to = block_of(dst, "copy to");
    if (!from || !to) charge_video(count, true);
    in_runs(src_off, dst_off, count, [&](const Run& r) {
        if (from && to && from != to) {
            copy_bytes(to + r.dst, from + r.src, r.count);
        } else if (from && to) {
            in_pieces(r, r.count,
                      [&](const Run& p) { copy_bytes(to + p.dst, from + p.src, p.count); });
        } else if (from) {
            vga().cpu_write_run(r.dst, from + r.src, r.count);
        } else if (to) {
            vga().cpu_read_run(r.src, to + r.dst, r.count);
        } else {
            in_pieces(r, kPiece, [&](const Run& p) {
                std::uint8_t piece[kPiece];
                vga().cpu_read_run(p.src, piece, p.count);
                vga().cpu_write_run(p.dst, piece, p.count);
            });
        }
    });
    if (!to) after_copy_to_video(src, count);
}

void copy_words(Segment src, std::uint16_t src_off, Segment dst, std::uint16_t dst_off,
                std::uint32_t words) {
    // 32,000 words make 64,000 bytes, just enough to count as a flip.
    copy(src, src_off, dst, dst_off, 2 * words);
}

void add(Segment seg, std::uint16_t off, std::uint8_t value, std::uint32_t count) {
    std::uint8_t* block = detail::block_table[seg];
    if (!block) {  // the display, or a segment whose first access ends the program
        for (; count > 0; --count, ++off) poke(seg, off, std::uint8_t(peek(seg, off) + value));
        return;
    }
    in_runs(off, off, count, [&](const Run& r) {
        std::uint8_t* p = block + r.dst;
        for (std::uint32_t i = 0; i < r.count; ++i) p[i] = std::uint8_t(p[i] + value);
    });
}

void read(Segment seg, std::uint16_t off, std::uint8_t* dst, std::uint32_t count) {
    std::uint8_t* block = block_of(seg, "read from");
    if (!block) charge_video(count, true);
    in_runs(off, off, count, [&](const Run& r) {
        if (block) copy_bytes(dst + r.done, block + r.src, r.count);
        else vga().cpu_read_run(r.src, dst + r.done, r.count);
    });
}

void write(Segment seg, std::uint16_t off, const std::uint8_t* src, std::uint32_t count) {
    std::uint8_t* block = block_of(seg, "write to");
    if (!block) charge_video(count, true);
    in_runs(off, off, count, [&](const Run& r) {
        if (block) copy_bytes(block + r.dst, src + r.done, r.count);
        else vga().cpu_write_run(r.dst, src + r.done, r.count);
    });
}

Segment static_block() {
    Segment seg = make_block();
    // Callers get no failure value to check, unlike with farcalloc.
    if (seg == 0) fault("no segment left for a static block");
    memory().statics.insert(seg);
    return seg;
}

FarPtr farcalloc(std::uint32_t size) {
    Memory& m = memory();
    ++m.allocations;
    const long fail_at = machine().settings.fail_alloc;
    Segment seg = 0;
    if (size <= 65536 && !(fail_at > 0 && m.allocations == fail_at)) seg = make_block();
    if (seg == 0) {
        trace("alloc-fail %u", size);
        return FarPtr{};
    }
    m.heap[seg] = size;
    trace("alloc %04X %u", seg, size);
    return FarPtr{seg, 0};
}

void farfree(FarPtr block) {
    Memory& m = memory();
    auto it = m.heap.find(block.seg);
    if (block.off != 0 || it == m.heap.end())
        fault("release of %04X:%04X, which is not a block of the far heap", block.seg, block.off);
    m.heap.erase(it);
    m.state[block.seg] = SegmentState::freed;
    detail::block_table[block.seg] = nullptr;
    trace("free %04X", block.seg);
}

std::size_t heap_blocks_held() { return g_memory ? g_memory->heap.size() : 0; }

}  // namespace pc
