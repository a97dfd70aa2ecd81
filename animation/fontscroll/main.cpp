// fontscroll: the message scrolled pass after pass until a key, then the closing line.
#include "animation/fontscroll/fontscroll.h"

using namespace fontscroll;

int main() {
    pc::clrscr();
    Setup();
    do {
        ScrollMsg("TAVERIN RULZ!      ", 19);
    } while (!pc::kbhit());
    pc::getch();
    SetText();
    pc::farfree(Font);
    pc::print("Hit any key to exit ...");
    pc::getch();
    return 0;
}
