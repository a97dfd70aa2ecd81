// Eighteen spirals drawn twice, first with a cosine and a sine for every point, then from
// tables built once, each time under an 18-colour red ramp that turns until a key.
#include <cmath>
#include <cstring>

#include "primitives/primitive_set/primitive_set.h"

namespace {

using primitive_set::Cls;
using primitive_set::Pal;
using primitive_set::Putpixel;
using primitive_set::RGB;
using primitive_set::SetMCGA;
using primitive_set::SetText;
using primitive_set::WaitRetrace;

constexpr int PI = 3;
constexpr int TABLESIZE = 900;

// The spirals' colours: entry k is DAC colour k + 1.
RGB Pall[18] = {};

float rad(float theta) { return theta * PI / 180; }

// A table of TABLESIZE floats in a block of the far heap.
pc::FarPtr costbl, sintbl;

float Entry(pc::FarPtr table, int pos) {
    float value;
    pc::read(table.seg, std::uint16_t(table.off + pos * sizeof value), reinterpret_cast<std::uint8_t*>(&value),
             sizeof value);
    return value;
}

void SetEntry(pc::FarPtr table, int pos, float value) {
    pc::write(table.seg, std::uint16_t(table.off + pos * sizeof value), reinterpret_cast<const std::uint8_t*>(&value),
              sizeof value);
}

struct Offset {
    int x, y;
};

// The angle of each point from a cosine and a sine per point, deg going up by 0.4.
struct ComputedAngle {
    float deg = 0;
    void restart() { deg = 0; }
    Offset at(float radius) const {
        return {int(radius * std::cos(double(rad(deg)))), int(radius * std::sin(double(rad(deg))))};
    }
    void advance() { deg = float(deg + 0.4); }
};

// The angle of each point from the tables, pos going back to 0 after the last entry.
struct TableAngle {
    int pos = 0;
    void restart() { pos = 0; }
    Offset at(float radius) const { return {int(Entry(costbl, pos) * radius), int(Entry(sintbl, pos) * radius)}; }
    void advance() { pos = pos + 1 < TABLESIZE ? pos + 1 : 0; }
};

// One spiral for each start radius 60 down to 43, in colours 1 to 18, from the outside in.
template <typename Angle>
void DrawSpirals(Angle angle) {
    for (int loop1 = 60; loop1 >= 43; --loop1) {
        const std::uint8_t colour = std::uint8_t(61 - loop1);
        float radius = float(loop1);
        angle.restart();
        while (radius >= 0) {
            const Offset p = angle.at(radius);
            Putpixel(std::int16_t(p.x + 160), std::int16_t(p.y + 100), colour);
            angle.advance();
            radius = float(radius - 0.06);
        }
    }
}

void NormCirc() {
    pc::gotoxy(1, 1);
    pc::print("Without pregenerated arrays.");
    DrawSpirals(ComputedAngle{});
}

void LookupCirc() {
    costbl = pc::farcalloc(TABLESIZE * sizeof(float));
    sintbl = pc::farcalloc(TABLESIZE * sizeof(float));
    if (costbl.is_null() || sintbl.is_null()) {
        if (!costbl.is_null()) pc::farfree(costbl);
        if (!sintbl.is_null()) pc::farfree(sintbl);
        SetText();
        pc::print("Insufficient memory for lookup tables, exiting...");
        pc::exit(1);
    }
    Cls(0);
    float deg = 0;
    for (int pos = 0; pos < TABLESIZE; ++pos) {
        SetEntry(costbl, pos, float(std::cos(double(rad(deg)))));
        SetEntry(sintbl, pos, float(std::sin(double(rad(deg)))));
        deg = float(deg + 0.4);
    }
    DrawSpirals(TableAngle{});
    pc::farfree(costbl);
    pc::farfree(sintbl);
}

// Each colour takes the next higher colour's value, colour 18 that of colour 1.
void PalPlay() {
    RGB Tmp;
    std::memcpy(Tmp, Pall[0], sizeof Tmp);
    std::memmove(Pall[0], Pall[1], 17 * sizeof(RGB));
    std::memcpy(Pall[17], Tmp, sizeof Tmp);
    WaitRetrace();
    for (int k = 0; k < 18; ++k) Pal(std::uint8_t(k + 1), Pall[k][0], Pall[k][1], Pall[k][2]);
}

void TurnUntilKey() {
    while (!pc::kbhit()) PalPlay();
    pc::getch();
}

}  // namespace

int main() {
    pc::clrscr();
    SetMCGA();
    for (int k = 0; k < 18; ++k) Pall[k][0] = std::uint8_t(3 * k + 12);
    WaitRetrace();
    for (int k = 0; k < 18; ++k) Pal(std::uint8_t(k + 1), Pall[k][0], Pall[k][1], Pall[k][2]);
    NormCirc();
    TurnUntilKey();
    LookupCirc();
    TurnUntilKey();
    SetText();
    return 0;
}
