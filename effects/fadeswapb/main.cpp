// fadeswapb: fadeswap's program, built on the 31-function form of vgakit.
#include "effects/fadeswap/main.cpp"
