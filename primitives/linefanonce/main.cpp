/*
 * Runs the shared line-fan program, turning the ramp once after the fans.
 */
#include "primitives/linefanonce/linefanonce.h"

int main() { return line_fans::RunLineFan(linefanonce::kLinefanOnce); }
