// The console key functions over the one keyboard queue of the emulated PC.
// An extended key arrives as two codes: 0, then its scan code.
#pragma once

namespace pc {

// Whether a key code is waiting (the second code of an extended key counts).
bool kbhit();
// Reads one code without echo, waiting for a key when none is there.
int getch();

}  // namespace pc
