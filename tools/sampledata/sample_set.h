// Writes the six sample files the programs read into one folder.
#pragma once

#include <filesystem>
#include <string>

namespace sampledata {

// Writes from.cel, to.cel, side1.cel, bkg.dat, MOSSBANK.FNT and PALLETTE.COL into
// `folder` (made if missing). Returns what went wrong, or an empty string.
std::string write_sample_files(const std::filesystem::path& folder);

}  // namespace sampledata
