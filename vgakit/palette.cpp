// The DAC palette: single entries, the whole palette in one burst, rotation and fades.
#include <cstring>

#include "vgakit/vgakit.h"

namespace vgakit {

namespace {

constexpr std::uint16_t kDacReadIndex = 0x3C7;
constexpr std::uint16_t kDacWriteIndex = 0x3C8;
constexpr std::uint16_t kDacData = 0x3C9;

}  // namespace

void Pal(std::uint8_t ColorNo, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    pc::outp(kDacWriteIndex, ColorNo);
    pc::outp(kDacData, R);
    pc::outp(kDacData, G);
    pc::outp(kDacData, B);
}

#if VGAKIT_WHOLE_UNIT

constinit RGB Pall[256] = {};
constinit RGB Pall2[256] = {};

namespace {

void show(int color, const RGB& entry) { Pal(std::uint8_t(color), entry[0], entry[1], entry[2]); }

void read_entry(int color, RGB& entry) { GetPal(std::uint8_t(color), &entry[0], &entry[1], &entry[2]); }

}  // namespace

void GetPal(std::uint8_t ColorNo, std::uint8_t* R, std::uint8_t* G, std::uint8_t* B) {
    pc::outp(kDacReadIndex, ColorNo);
    *R = pc::inp(kDacData);
    *G = pc::inp(kDacData);
    *B = pc::inp(kDacData);
}

void SetAllPal(const std::uint8_t* pal) {
    // The DAC moves to the next colour after every three bytes, so one index write serves all 256.
    pc::outp(kDacWriteIndex, 0);
    for (int i = 0; i < 768; ++i) pc::outp(kDacData, pal[i]);
}

void rotatepal(RGB* locpal, std::int16_t start, std::int16_t end) {
    if (end < start) return;
    const int number = end - start;
    RGB Tmp;
    // The last entry is saved first because the move overwrites it; the ranges overlap, hence
    // memmove. With start 1 and end 3, A B C becomes C A B.
    std::memcpy(Tmp, locpal[end], sizeof Tmp);
    std::memmove(locpal[start + 1], locpal[start], std::size_t(number) * sizeof(RGB));
    std::memcpy(locpal[start], Tmp, sizeof Tmp);
    WaitRetrace();
    for (int i = start; i <= end; ++i) show(i, locpal[i]);
}

// FadeUp and RestorePallette aim at what is saved here; Pall2 starts out all black.
void GrabPallette() {
    for (int i = 0; i < 256; ++i) read_entry(i, Pall2[i]);
}

void Blackout() {
    WaitRetrace();
    for (int i = 0; i < 256; ++i) Pal(std::uint8_t(i), 0, 0, 0);
}

// The DAC itself holds the progress: each pass reads it back and raises levels by at most 1, so 64
// passes cover 0 to 63. Levels above their Pall2 target are not lowered, so start from a darker
// palette, as after Blackout.
void FadeUp() {
    for (int loop1 = 0; loop1 < 64; ++loop1) {
        WaitRetrace();
        for (int loop2 = 0; loop2 < 256; ++loop2) {
            RGB Tmp;
            read_entry(loop2, Tmp);
            for (int c = 0; c < 3; ++c)
                if (Tmp[c] < Pall2[loop2][c]) ++Tmp[c];
            show(loop2, Tmp);
        }
    }
}

// Pall2 is left alone, so a palette grabbed beforehand can be brought back by FadeUp or
// RestorePallette.
void FadeDown() {
    for (int loop1 = 0; loop1 < 64; ++loop1) {
        WaitRetrace();
        for (int loop2 = 0; loop2 < 256; ++loop2) {
            RGB Tmp;
            read_entry(loop2, Tmp);
            for (int c = 0; c < 3; ++c)
                if (Tmp[c] > 0) --Tmp[c];
            show(loop2, Tmp);
        }
    }
}

void RestorePallette() {
    WaitRetrace();
    for (int i = 0; i < 256; ++i) show(i, Pall2[i]);
}

void PalPlay() {
    RGB Tmp;
    std::memcpy(Tmp, Pall[200], sizeof Tmp);
    // Going downward reads each entry before it is overwritten. Entries 201 to 255 do not turn.
    for (int i = 200; i >= 1; --i) std::memcpy(Pall[i], Pall[i - 1], sizeof(RGB));
    std::memcpy(Pall[0], Tmp, sizeof Tmp);
    WaitRetrace();
    // Entry 0 turns in Pall but is not sent, so the displayed colour 0 stays.
    for (int i = 1; i < 256; ++i) show(i, Pall[i]);
}

#endif

}  // namespace vgakit
