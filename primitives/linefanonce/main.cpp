// The line fans drawn once and shown for a moment, then random pictures fading in and out
// until a key, then the closing lines.
#include "primitives/linefan_common/fans.h"

int main() { return linefan_common::RunLineFan(linefan_common::kLinefanOnce); }
