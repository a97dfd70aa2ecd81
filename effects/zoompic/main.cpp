// zoompic: from.cel zoomed in and out, each frame on a cleared screen.
#include "effects/zoom/zoom.h"
#include "vgakit/vgakit.h"

int main() {
    vgakit::SetUpVirtual();
    vgakit::SetMCGA();
    zoom::init();
    zoom::play(zoom::Frame::cleared);
    vgakit::SetText();
    return 0;
}
