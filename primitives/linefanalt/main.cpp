// Taller fans over a ramp that jumps two places a step with no retrace wait, then random
// pictures fading in and out with a short hold until a key, then the closing lines.
#include "primitives/linefan_common/fans.h"

int main() { return linefan_common::RunLineFan(linefan_common::kLinefanAlt); }
