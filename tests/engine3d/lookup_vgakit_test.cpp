#include "lookup_entries.h"

namespace {

// Built with vgakit's rad (pi 3.14159). Entries 21 .. 357 are where GFX2's differs.
TEST(LookupOnVgakit, HoldsTheseEntries) {
    expect_lookup({{0, 0, 16384},       {1, 286, 16382},     {30, 8192, 14189},
                   {45, 11585, 11585},  {90, 16384, 0},      {180, 0, -16384},
                   {270, -16384, 0},    {359, -286, 16382},  {21, 5871, 15296},
                   {43, 11174, 11983},  {111, 15296, -5871}, {177, 858, -16362},
                   {249, -15296, -5872}, {336, -6664, 14967}, {357, -858, 16362}});
}

}  // namespace
