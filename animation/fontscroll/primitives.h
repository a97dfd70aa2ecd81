// The scroller's own small primitives: mode switches, retrace wait, one DAC entry,
// one pixel.
#pragma once

#include "platform/pc.h"

namespace fontscroll {

inline const pc::FarPtr vga = pc::kVideo;

void SetMCGA();
void SetText();
void WaitRetrace();
void Pal(unsigned char ColorNo, unsigned char R, unsigned char G, unsigned char B);
void Putpixel(int x, int y, unsigned char Col, pc::FarPtr Where);

}  // namespace fontscroll
