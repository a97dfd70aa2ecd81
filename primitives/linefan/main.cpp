/*
 * Runs the shared line-fan program, turning the ramp until a key.
 */
#include "primitives/linefan/linefan.h"

int main() { return line_fans::RunLineFan(linefan::kLinefan); }
