/*
 * Makes the target folder, then generates each sample in memory and hands its bytes to write_file,
 * turning the first failure into a message for the caller.
 */
#include "tools/sampledata/sample_set.h"

#include <fstream>
#include <system_error>

#include "tools/sampledata/cel_file.h"
#include "tools/sampledata/font.h"
#include "tools/sampledata/pictures.h"
#include "tools/sampledata/plasma_pattern.h"

namespace sampledata {

namespace {

template <typename Container>
bool write_file(const std::filesystem::path& path, const Container& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers all three steps.
    return bool(out.flush());
}

}  // namespace

std::string write_sample_files(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make " + folder.string() + ": " + error.message();
    // The && chain stops at the first failure: later files are not even generated, and those
    // already written stay.
    const bool written = write_file(folder / "from.cel", encode_cel(make_sunset())) &&
                         write_file(folder / "to.cel", encode_cel(make_ringed_planet())) &&
                         write_file(folder / "side1.cel", encode_cel(make_logo_band())) &&
                         write_file(folder / "bkg.dat", make_plasma_pattern()) &&
                         write_file(folder / "MOSSBANK.FNT", make_font()) &&
                         write_file(folder / "PALLETTE.COL", make_font_palette());
    if (!written) return "cannot write the sample files into " + folder.string();
    return {};
}

}  // namespace sampledata
