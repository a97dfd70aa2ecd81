// DAC entries one at a time, and the fades between black and the saved palette.
#include "primitives/primitive_set/primitive_set.h"

namespace primitive_set {

namespace {

constexpr std::uint16_t kDacReadIndex = 0x3C7;
constexpr std::uint16_t kDacWriteIndex = 0x3C8;
constexpr std::uint16_t kDacData = 0x3C9;
constexpr std::uint8_t kTopLevel = 63;

}  // namespace

RGB Pall2[256] = {};

// One index write serves three reads, because the DAC steps through red, green and blue itself;
// the order of the reads matters.
void GetPal(std::uint8_t ColorNo, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) {
    pc::outp(kDacReadIndex, ColorNo);
    R = pc::inp(kDacData);
    G = pc::inp(kDacData);
    B = pc::inp(kDacData);
}

void Pal(std::uint8_t ColorNo, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    pc::outp(kDacWriteIndex, ColorNo);
    pc::outp(kDacData, R);
    pc::outp(kDacData, G);
    pc::outp(kDacData, B);
}

// Call it before Blackout or FadeDown, or the darkened levels become the saved palette.
void GrabPallette() {
    for (int i = 0; i < 256; ++i) GetPal(std::uint8_t(i), Pall2[i][0], Pall2[i][1], Pall2[i][2]);
}

void Blackout() {
    WaitRetrace();
    for (int i = 0; i < 256; ++i) Pal(std::uint8_t(i), 0, 0, 0);
}

// Starts from the levels the DAC holds now, not from black, so a level already above its target
// stays there. Until GrabPallette has filled Pall2 its targets are all 0 and nothing rises.
void Fadeup() {
    for (int loop1 = 0; loop1 < 64; ++loop1) {
        WaitRetrace();
        for (int loop2 = 0; loop2 < 256; ++loop2) {
            RGB Tmp;
            GetPal(std::uint8_t(loop2), Tmp[0], Tmp[1], Tmp[2]);
            // From black, a target of 20 is reached on the 20th pass and held for the other 44.
            for (int c = 0; c < 3; ++c)
                if (Tmp[c] < Pall2[loop2][c] && Tmp[c] < kTopLevel) ++Tmp[c];
            Pal(std::uint8_t(loop2), Tmp[0], Tmp[1], Tmp[2]);
        }
    }
}

// Pall2 is left alone, so Fadeup or RestorePallette can bring the colours back; 64 passes bring
// even level 63 to 0.
void FadeDown() {
    for (int loop1 = 0; loop1 < 64; ++loop1) {
        WaitRetrace();
        for (int loop2 = 0; loop2 < 256; ++loop2) {
            RGB Tmp;
            GetPal(std::uint8_t(loop2), Tmp[0], Tmp[1], Tmp[2]);
            for (int c = 0; c < 3; ++c)
                if (Tmp[c] > 0) --Tmp[c];
            Pal(std::uint8_t(loop2), Tmp[0], Tmp[1], Tmp[2]);
        }
    }
}

void RestorePallette() {
    WaitRetrace();
    for (int i = 0; i < 256; ++i) Pal(std::uint8_t(i), Pall2[i][0], Pall2[i][1], Pall2[i][2]);
}

}  // namespace primitive_set
