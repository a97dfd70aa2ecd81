// toasterfly: winged sprites over streaming line fans; '+' adds one, '-' removes one,
// Esc ends.
#include "animation/toasterfly/toasterfly.h"
#include "platform/pc.h"

using namespace toasterfly;

int main() {
    randomize1();
    SetUpVirtual();
    pc::clrscr();
    SetMCGA();
    SetUpScreen();
    Fly();
    SetText();
    ShutDown();
    return 0;
}
