// Program exit: flush, restore the screen, close the window, write the headless
// summary, end with the code. A return from main ends the same way.
#pragma once

#include <string>

namespace pc {

[[noreturn]] void exit(int code);

// Exit status of a fault the platform stops (a stray segment, say).
inline constexpr int kFaultStatus = 70;
// Exit status when a headless run's budget is spent or its key script is used up.
inline constexpr int kBudgetStatus = 124;
// Exit status when there is no display for the window.
inline constexpr int kNoDisplayStatus = 2;
// Exit status when a setting is malformed or out of its range.
inline constexpr int kBadSettingStatus = 2;

namespace detail {
// The end of every run: the exit summary, the window closed. Runs once.
void finalize(int status);
// Ends the run at once with a line on stderr.
[[noreturn]] void end_run(int status, const std::string& message);
}  // namespace detail

}  // namespace pc
