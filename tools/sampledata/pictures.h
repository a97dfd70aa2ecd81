// The three pictures: two full-screen scenes to fade and zoom, and the starfield's logo.
#pragma once

#include "tools/sampledata/picture.h"

namespace sampledata {

// A sunset over the sea behind hills, a headland in black (colour 0) in front; 15 colours.
Picture make_sunset();

// A ringed planet over stars and a faint nebula; 16 colours, black at index 0 only.
Picture make_ringed_planet();

// The 50-row logo band, in colours that the starfield leaves as they are or sets itself.
Picture make_logo_band();

}  // namespace sampledata
