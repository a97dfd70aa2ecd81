// The heap screen and the whole-screen clear and copy.
#include "GFX2/GFX2.h"

namespace GFX2 {

namespace {
constexpr std::uint32_t kScreenBytes = 64000;
constexpr std::uint32_t kScreenWords = kScreenBytes / 2;
}  // namespace

void SetUpVirtual(pc::FarPtr& Virscr, std::uint16_t& Vaddr) {
    Virscr = pc::farcalloc(kScreenBytes);
    Vaddr = Virscr.seg;
}

void ShutDown(pc::FarPtr& Virscr) { pc::farfree(Virscr); }

void Cls(std::uint8_t Col, std::uint16_t Where) {
    pc::fill_words(Where, 0, std::uint16_t(Col << 8 | Col), kScreenWords);
}

void Flip(std::uint16_t source, std::uint16_t dest) {
    pc::copy_words(source, 0, dest, 0, kScreenWords);
}

}  // namespace GFX2
