// toasterfly's parts: its primitives, the two heap screens, the background and its
// colour cycle, and the sprites' flight.
#include <cstdlib>
#include <cstring>

#include "animation/toasterfly/frames.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

namespace toasterfly {

// Sprites are composed on the working page Vaddr1 and reach the screen by a whole-page Flip;
// Vaddr2 holds the background without sprites, from which ScreenTrans repairs the working page.
// The background itself is drawn once and seems to move only because Rotatepal shifts the DAC
// entries its lines use. The order is SetUpVirtual, SetMCGA, SetUpScreen, then Fly, with ShutDown
// last, as the pages are used by segment with no further test.
Toastinfo toaster[NUMTOASTERS];
pc::FarPtr Virscr1, Virscr2;
std::uint16_t Vaddr1, Vaddr2;
// Memory copy of the DAC, read back once by SetUpScreen; Rotatepal turns the ramp here and so need
// not read the DAC in each frame.
std::uint8_t ourpal[256][3];

// --- Primitives

namespace {

void SetMode(std::uint16_t mode) {
    pc::Regs r;
    r.ax = mode;
    pc::int86(0x10, r);
}

}  // namespace

void SetMCGA() { SetMode(0x0013); }
void SetText() { SetMode(0x0003); }

void WaitRetrace() {
    // Waits out a retrace in progress first, so that the return falls at the start of the next
    // one.
    while (pc::inp(0x3DA) & 8) {}
    while (!(pc::inp(0x3DA) & 8)) {}
}

void Pal(std::uint8_t Col, std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    pc::outp(0x3C8, Col);
    pc::outp(0x3C9, R);
    pc::outp(0x3C9, G);
    pc::outp(0x3C9, B);
}

void GetPal(std::uint8_t Col, std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) {
    // Port 0x3C7 sets the index for reading, where 0x3C8 sets it for writing; the DAC then hands
    // out red, green and blue in turn, so the three reads must keep this order.
    pc::outp(0x3C7, Col);
    R = pc::inp(0x3C9);
    G = pc::inp(0x3C9);
    B = pc::inp(0x3C9);
}

void Putpixel(std::uint16_t X, std::uint16_t Y, std::uint8_t Col, std::uint16_t Where) {
    // Y * 256 + Y * 64 is Y * 320: row 199 starts at 50944 + 12736 = 63680.
    pc::poke(Where, std::uint16_t((Y << 8) + (Y << 6) + X), Col);
}

void Flip(std::uint16_t source, std::uint16_t dest) { pc::copy_words(source, 0, dest, 0, 32000); }

std::int16_t sgn(std::int16_t a) { return a > 0 ? 1 : a < 0 ? -1 : 0; }

// --- The two heap screens

namespace {

constexpr std::uint32_t kScreenBytes = 64000;

std::uint16_t offset(unsigned x, unsigned y) { return std::uint16_t(y * 320 + x); }

}  // namespace

void SetUpVirtual() {
    Virscr1 = pc::farcalloc(kScreenBytes);
    Virscr2 = pc::farcalloc(kScreenBytes);
    if (Virscr1.is_null() || Virscr2.is_null()) {
        SetText();
        pc::print("Insufficient memory for virtual screens, exiting...");
        // One request may have succeeded where the other failed, so each block is tested by itself
        // before it is given back.
        if (!Virscr1.is_null()) pc::farfree(Virscr1);
        if (!Virscr2.is_null()) pc::farfree(Virscr2);
        pc::exit(1);
    }
    Vaddr1 = Virscr1.seg;
    Vaddr2 = Virscr2.seg;
}

void ShutDown() {
    pc::farfree(Virscr1);
    pc::farfree(Virscr2);
}

void Putico(std::uint16_t X, std::uint16_t Y, const std::uint8_t* sprt, std::uint16_t Where) {
    // Sprites are stored row by row, unlike the ball, and sprt must hold ICONW * ICONH bytes. X
    // and Y are not clipped: a column past 319 would land on the next row.
    for (unsigned row = 0; row < ICONH; ++row)
        for (unsigned col = 0; col < ICONW; ++col)
            if (const std::uint8_t b = sprt[row * ICONW + col]) pc::poke(Where, offset(X + col, Y + row), b);
}

// --- The background and its colour cycle

namespace {

constexpr std::uint8_t kFirstRamp = 50, kLastRamp = 100;

// Colours 1 to 13: the sprites' greys, yellow, greens and brown, then the balls' blues.
constexpr std::uint8_t kFixedColours[13][3] = {
    {22, 22, 22}, {45, 45, 45}, {59, 59, 59}, {63, 63, 27}, {39, 63, 3}, {51, 39, 3}, {3, 27, 3},
    {15, 39, 15}, {35, 35, 35}, {0, 0, 40},   {10, 10, 50}, {20, 20, 60}, {30, 30, 63}};

// The ball, [column][row]; 0 is transparent.
constexpr std::uint8_t circ[5][5] = {{0, 10, 10, 10, 0},
                                     {10, 13, 12, 11, 10},
                                     {10, 12, 12, 11, 10},
                                     {10, 11, 11, 11, 10},
                                     {0, 10, 10, 10, 0}};

void DrawBall(std::uint16_t x, std::uint16_t y) {
    for (std::uint16_t column = 0; column < 5; ++column)
        for (std::uint16_t row = 0; row < 5; ++row)
            if (const std::uint8_t c = circ[column][row])
                Putpixel(std::uint16_t(x + column), std::uint16_t(y + row), c, Vaddr1);
}

}  // namespace

void Funny_line(std::int16_t a, std::int16_t b, std::int16_t c, std::int16_t d, std::uint16_t where) {
    const std::int16_t u = std::int16_t(c - a);
    const std::int16_t v = std::int16_t(d - b);
    const std::int16_t d1x = sgn(u);
    const std::int16_t d1y = sgn(v);
    std::int16_t d2x = 0, d2y = 0, m, n;
    if (std::abs(u) > std::abs(v)) {
        d2x = sgn(u);
        m = std::int16_t(std::abs(u));
        n = std::int16_t(std::abs(v));
    } else {
        d2y = sgn(v);
        m = std::int16_t(std::abs(v));
        n = std::int16_t(std::abs(u));
    }
    // s gathers the shorter extent n at each step; on reaching m, the longer one, the step is
    // diagonal, otherwise it follows the long axis. From (0, 199) to (5, 197), m = 5, n = 2 and s
    // starts at 2: it runs 4, 6 (less 5 is 1), 3, 5 (less 5 is 0), 2, so y changes at the second
    // and fourth steps. With equal ends m is 0 and one pixel is set.
    std::int16_t s = std::int16_t(m >> 1);
    std::uint8_t colour = kFirstRamp;
    for (int i = 0; i <= m; ++i) {
        Putpixel(std::uint16_t(a), std::uint16_t(b), colour, where);
        colour = colour == kLastRamp ? kFirstRamp : std::uint8_t(colour + 1);
        s = std::int16_t(s + n);
        if (s >= m) {
            s = std::int16_t(s - m);
            a = std::int16_t(a + d1x);
            b = std::int16_t(b + d1y);
        } else {
            a = std::int16_t(a + d2x);
            b = std::int16_t(b + d2y);
        }
    }
}

void SetUpScreen() {
    for (int i = 0; i < 13; ++i)
        Pal(std::uint8_t(i + 1), kFixedColours[i][0], kFixedColours[i][1], kFixedColours[i][2]);
    // Blue runs from 13 at entry 50 to 63, the DAC's highest level, at entry 100.
    for (int i = kFirstRamp; i <= kLastRamp; ++i) Pal(std::uint8_t(i), 0, 0, std::uint8_t(i - 37));
    // Read back after the writes above, so that ourpal holds the ramp Rotatepal will turn.
    for (int i = 0; i < 256; ++i) GetPal(std::uint8_t(i), ourpal[i][0], ourpal[i][1], ourpal[i][2]);

    // Both fans start at (0, 199), the first ending along the top edge and the second along the
    // right edge. Colour numbers therefore grow away from that corner, which makes the rotation
    // look like an outward stream.
    for (std::int16_t i = 0; i <= 319; ++i) Funny_line(0, 199, i, 0, Vaddr1);
    for (std::int16_t i = 0; i <= 199; ++i) Funny_line(0, 199, 319, i, Vaddr1);
    for (int ball = 0; ball < NUMCIRCLES; ++ball) {
        // At most 314 and 194, so a 5x5 ball ends by column 318 and row 198.
        const std::uint16_t x = random1(315);
        const std::uint16_t y = random1(195);
        DrawBall(x, y);
    }

    Flip(Vaddr1, VGA);
    // The clean copy has to be taken before Fly puts any sprite on the working page.
    Flip(Vaddr1, Vaddr2);
}

void Rotatepal() {
    std::uint8_t saved[3];
    std::memcpy(saved, ourpal[kLastRamp], 3);
    // The 50 entries 50 .. 99 move up over themselves, which needs memmove; entry 100 was saved
    // first because this overwrites it.
    std::memmove(ourpal[kFirstRamp + 1], ourpal[kFirstRamp], (kLastRamp - kFirstRamp) * 3);
    std::memcpy(ourpal[kFirstRamp], saved, 3);
    for (int i = kFirstRamp; i <= kLastRamp; ++i)
        Pal(std::uint8_t(i), ourpal[i][0], ourpal[i][1], ourpal[i][2]);
}

// --- The flight

void ScreenTrans(std::uint16_t x, std::uint16_t y) {
    for (unsigned row = 0; row < ICONH; ++row) {
        const std::uint16_t off = offset(x, y + row);
        pc::copy(Vaddr2, off, Vaddr1, off, ICONW);
    }
}

namespace {

constexpr int kEsc = 27;
// 200 rows less the sprite's 30: a lower top would run off the page.
constexpr std::int16_t kLowestTop = 170;

// Wing steps 1 to 4: raised, half-way, lowered, half-way.
const std::uint8_t* Image(std::uint16_t frame) {
    switch (frame) {
        case 1: return FRAME1.data();
        case 3: return FRAME2.data();
        default: return FRAME3.data();
    }
}

void RemoveLowest() {
    for (Toastinfo& t : toaster)
        if (t.active) {
            // Lowest means slot index, not place on the screen. The sprite is wiped before its
            // slot is freed, since Fly repairs the background only for active slots.
            ScreenTrans(std::uint16_t(t.x), std::uint16_t(t.y));
            t.active = 0;
            return;
        }
}

}  // namespace

void NewToaster() {
    for (Toastinfo& t : toaster)
        if (!t.active) {
            // Starts at 70 .. 269, so the 48 columns end by 316; x only falls from there, and the
            // right edge is never crossed.
            t.x = std::int16_t(70 + random1(200));
            t.y = 0;
            t.active = 1;
            t.frame = 1;
            t.speed = std::uint16_t(1 + random1(3));
            return;
        }
}

void Fly() {
    for (Toastinfo& t : toaster) t.active = 0;
    int key = '0';
    NewToaster();
    do {
        if (pc::kbhit()) {
            key = pc::getch();
            if (key == '+') NewToaster();
            if (key == '-') RemoveLowest();
        }
        for (Toastinfo& t : toaster) {
            if (!t.active) continue;
            // All sprites are wiped and moved before any is drawn; in a single loop, wiping one
            // could cut a hole in an overlapping one already drawn.
            ScreenTrans(std::uint16_t(t.x), std::uint16_t(t.y));
            t.x = std::int16_t(t.x - t.speed);
            t.y = std::int16_t(t.y + t.speed);
            if (t.x < 0 || t.y > kLowestTop) {
                t.active = 0;
                // The slot just freed is available, so the newcomer takes it or a lower one. This
                // loop has passed that slot, so the sprite is first drawn at row 0, unmoved.
                NewToaster();
            }
        }
        for (Toastinfo& t : toaster) {
            if (!t.active) continue;
            Putico(std::uint16_t(t.x), std::uint16_t(t.y), Image(t.frame), Vaddr1);
            t.frame = t.frame == 4 ? 1 : std::uint16_t(t.frame + 1);
        }
        // The page copy begins at the start of a retrace, and this wait also sets the pace: one
        // step per pass.
        WaitRetrace();
        Flip(Vaddr1, VGA);
        Rotatepal();
        // A code of 0 announces a second one; taking it here keeps the next pass from reading it
        // as a key of its own, such as '+'.
        if (key == 0) key = pc::getch();
    } while (key != kEsc);
}

}  // namespace toasterfly
