// zoomtrail: from.cel zoomed in and out; a shrinking picture leaves the edges of the
// larger frames around it.
#include "effects/zoom/zoom.h"
#include "vgakit/vgakit.h"

int main() {
    vgakit::SetUpVirtual();
    vgakit::SetMCGA();
    zoom::init();
    zoom::play(zoom::Frame::kept);
    vgakit::SetText();
    return 0;
}
