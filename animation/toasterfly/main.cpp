// toasterfly: winged sprites over streaming line fans; '+' adds one, '-' removes one,
// Esc ends.
#include "GFX2/GFX2.h"
#include "animation/toasterfly/random.h"
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

using namespace toasterfly;

int main() {
    randomize1();
    SetUpVirtual();
    pc::clrscr();
    GFX2::SetMCGA();
    SetUpScreen();
    Fly();
    GFX2::SetText();
    ShutDown();
    return 0;
}
