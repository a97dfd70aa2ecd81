// starflylogo: the starfield under the logo band of side1.cel.
#include "effects/starfield/starfield.h"
#include "vgakit/vgakit.h"

namespace starfield {

void Init() {
    PlaceStars();
    SetStarPalette();
    vgakit::LoadCEL("side1.cel", logoptr(), kBandRows * kBandColumns);
    DrawBand();
}

}  // namespace starfield

int main() {
    pc::srand(std::uint16_t(pc::time_seconds()));
    vgakit::SetMCGA();
    starfield::Init();
    starfield::Play();
    vgakit::SetText();
    return 0;
}
