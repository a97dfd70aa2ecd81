#include "lookup_entries.h"

namespace {

// Built with GFX2's rad (pi 3.1415927). Entries 21 .. 357 are where vgakit's differs.
TEST(LookupOnGFX2, HoldsTheseEntries) {
    expect_lookup({{0, 0, 16384},       {1, 286, 16382},     {30, 8192, 14189},
                   {45, 11585, 11585},  {90, 16384, 0},      {180, 0, -16384},
                   {270, -16384, 0},    {359, -286, 16382},  {21, 5872, 15296},
                   {43, 11174, 11982},  {111, 15296, -5872}, {177, 857, -16362},
                   {249, -15296, -5871}, {336, -6664, 14968}, {357, -857, 16362}});
}

}  // namespace
