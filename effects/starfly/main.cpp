// starfly: the starfield with its band left black.
#include "effects/starfield/starfield.h"
#include "vgakit/vgakit.h"

namespace starfield {

void Init() {
    PlaceStars();
    SetStarPalette();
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
