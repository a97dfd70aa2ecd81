// The colour class Pal.
#include "GFX2/GFX2.h"
#include "platform/ports.h"

namespace GFX2 {

namespace {
constexpr std::uint16_t kDacReadIndex = 0x3C7;
constexpr std::uint16_t kDacWriteIndex = 0x3C8;
constexpr std::uint16_t kDacData = 0x3C9;

// Out-of-range levels drop to 0 here, whereas step_up holds them at 63: PalSet turns 70 into 0,
// but PalInc turns a field of 70 into 63.
std::uint8_t level_or_zero(std::uint8_t level) { return level >= 64 ? 0 : level; }
std::uint8_t step_up(std::uint8_t level) { return level >= 63 ? 63 : std::uint8_t(level + 1); }
std::uint8_t step_down(std::uint8_t level) { return level == 0 ? 0 : std::uint8_t(level - 1); }
}  // namespace

Pal::Pal() : R(0), G(0), B(0) {}

void Pal::PalSet(std::uint8_t Rset, std::uint8_t Gset, std::uint8_t Bset) {
    R = level_or_zero(Rset);
    G = level_or_zero(Gset);
    B = level_or_zero(Bset);
}

void Pal::PalGet(std::uint8_t Col) {
    // One index write serves all three reads, because the DAC hands out red, green and blue in
    // turn on the data port. The reads must stay separate statements in this order.
    pc::outp(kDacReadIndex, Col);
    const std::uint8_t Rtemp = pc::inp(kDacData);
    const std::uint8_t Gtemp = pc::inp(kDacData);
    const std::uint8_t Btemp = pc::inp(kDacData);
    R = Rtemp;
    G = Gtemp;
    B = Btemp;
}

void Pal::PalPut(std::uint8_t Col) {
    // The write index also starts a red, green, blue sequence, so three data writes must follow in
    // that order to complete the colour.
    pc::outp(kDacWriteIndex, Col);
    pc::outp(kDacData, R);
    pc::outp(kDacData, G);
    pc::outp(kDacData, B);
}

void Pal::PalInc() {
    R = step_up(R);
    G = step_up(G);
    B = step_up(B);
}

void Pal::PalDec() {
    R = step_down(R);
    G = step_down(G);
    B = step_down(B);
}

}  // namespace GFX2
