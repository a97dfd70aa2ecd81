// Four fans of lines in a red ramp that turns through the palette until a key, then
// random pictures fading in and out until a key, then the closing lines.
#include "primitives/linefan_common/fans.h"

int main() { return linefan_common::RunLineFan(linefan_common::kLinefan); }
