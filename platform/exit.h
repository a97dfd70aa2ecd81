// Program exit: flush, restore the screen, close the window, write the headless
// summary, end with the code. A return from main ends the same way.
#pragma once

namespace pc {

[[noreturn]] void exit(int code);

// Exit status of a fault the platform stops (a stray segment, say).
inline constexpr int kFaultStatus = 70;
// Exit status when a headless run's budget is spent or its key script is used up.
inline constexpr int kBudgetStatus = 124;
// Exit status when there is no display for the window.
inline constexpr int kNoDisplayStatus = 2;

}  // namespace pc
