/*
 * Runs the shared line-fan program with the two-place ramp step.
 */
#include "primitives/linefanalt/linefanalt.h"

int main() { return line_fans::RunLineFan(linefanalt::kLinefanAlt); }
