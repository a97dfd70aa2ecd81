// The sprite slots and the animation loop.
#include "animation/toasterfly/frames.h"
#include "animation/toasterfly/random.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

namespace toasterfly {

Toastinfo toaster[NUMTOASTERS];

namespace {

constexpr int kEsc = 27;
// A sprite is 30 rows high, so a top at 170 ends on row 199, the last of the screen.
constexpr std::int16_t kLowestTop = 170;

// Wing steps 1 to 4: raised, half-way, lowered, half-way.
const std::uint8_t* Image(std::uint16_t frame) {
    switch (frame) {
        case 1: return FRAME1.data();
        case 3: return FRAME2.data();
        // Steps 2 and 4 share this image, so the four-step cycle needs three frames.
        default: return FRAME3.data();
    }
}

void RemoveLowest() {
    for (Toastinfo& t : toaster)
        if (t.active) {
            // Fly erases only active slots, so the background must be restored before this one is
            // freed or its image would stay on the page.
            ScreenTrans(std::uint16_t(t.x), std::uint16_t(t.y));
            t.active = 0;
            return;
        }
}

}  // namespace

void NewToaster() {
    for (Toastinfo& t : toaster)
        if (!t.active) {
            // x lies in 70 .. 269, so a 48-pixel sprite ends at column 316 at the latest.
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
        // All sprites are erased and moved before any is drawn; erasing in the drawing pass would
        // cut holes in overlapping neighbours.
        for (Toastinfo& t : toaster) {
            if (!t.active) continue;
            ScreenTrans(std::uint16_t(t.x), std::uint16_t(t.y));
            t.x = std::int16_t(t.x - t.speed);
            t.y = std::int16_t(t.y + t.speed);
            if (t.x < 0 || t.y > kLowestTop) {
                t.active = 0;
                // The replacement takes this slot or a lower free one, so this pass does not move
                // it again and it is first drawn at the top.
                NewToaster();
            }
        }
        for (Toastinfo& t : toaster) {
            if (!t.active) continue;
            Putico(std::uint16_t(t.x), std::uint16_t(t.y), Image(t.frame), Vaddr1);
            t.frame = t.frame == 4 ? 1 : std::uint16_t(t.frame + 1);
        }
        WaitRetrace();
        Flip(Vaddr1, VGA);
        Rotatepal();
        // A code of 0 announces an extended key, whose second code is fetched here. It is tested
        // against Esc but not against '+' or '-'.
        if (key == 0) key = pc::getch();
    } while (key != kEsc);
}

}  // namespace toasterfly
