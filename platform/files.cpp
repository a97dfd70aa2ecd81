/*
 * Serves DOS-style reads from a copy of the file held in memory. open_read resolves the name,
 * loads the bytes and hands back an owning handle; the C-style calls then forward to File. Every
 * read goes through get, so text translation and the end-of-file flag work alike for fgetc and
 * fread.
 */
#include "platform/files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

// The whole file, read at open; the position is a byte offset in it, in both modes.
class File {
public:
    File(std::vector<unsigned char> bytes, OpenMode mode) : bytes_(std::move(bytes)), mode_(mode) {}

    int get() {
        // A seek may leave the position beyond the end, hence >=. The flag is set by a read that
        // finds nothing, not by reading the last byte.
        if (pos_ >= bytes_.size()) {
            eof_ = true;
            return EOF;
        }
        const unsigned char c = bytes_[pos_++];
        // A CR LF pair yields one character but moves the position by two; a lone CR is returned
        // unchanged.
        if (mode_ == OpenMode::text && c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
            return '\n';
        }
        return c;
    }

    bool seek(long offset, int origin) {
        long base;
        switch (origin) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = long(pos_); break;
        case SEEK_END: base = long(bytes_.size()); break;
        default: return false;
        }
        // Checks the range before adding, so the sum can neither go negative nor overflow.
        // Positions past the end are accepted.
        if (offset < -base || offset > LONG_MAX - base) return false;
        pos_ = std::size_t(base + offset);
        eof_ = false;
        return true;
    }

    long tell() const { return long(pos_); }
    bool at_eof() const { return eof_; }

private:
    std::vector<unsigned char> bytes_;
    OpenMode mode_;
    std::size_t pos_ = 0;
    bool eof_ = false;
};

void FileCloser::operator()(File* f) const { delete f; }

namespace {

// The entry of the current directory whose name matches case-insensitively; the
// smallest such name when there are several, so the choice doesn't depend on the
// directory order.
std::optional<std::string> find_ignoring_case(const char* name) {
    DIR* dir = opendir(".");
    if (!dir) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(dir)) {
        // Keeps the smaller name on each further match, so README wins over readme.
        if (strcasecmp(entry->d_name, name) == 0 && (!found || *found > entry->d_name)) found = entry->d_name;
    }
    closedir(dir);
    return found;
}

// The name to open: the exact name when it exists, else a case-insensitive match of a
// plain name in the current directory.
std::optional<std::string> resolve(const char* name) {
    struct stat st;
    // Only a missing file starts the search; after other errors the name is kept and the later
    // read decides.
    if (stat(name, &st) == 0 || errno != ENOENT) return std::string(name);
    if (std::string_view(name).find('/') != std::string_view::npos) return std::nullopt;
    return find_ignoring_case(name);
}

std::optional<std::vector<unsigned char>> read_regular_file(const std::string& path) {
    struct stat st;
    // Tested before opening, so directories, pipes and devices are never read.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace

FileHandle open_read(const char* name, OpenMode mode) {
    if (!name || !*name) return nullptr;
    const auto path = resolve(name);
    if (!path) return nullptr;
    auto bytes = read_regular_file(*path);
    if (!bytes) return nullptr;
    return FileHandle(new File(std::move(*bytes), mode));
}

std::size_t fread(void* dst, std::size_t size, std::size_t count, File& file) {
    if (size == 0 || count == 0) return 0;
    auto* out = static_cast<unsigned char*>(dst);
    std::size_t items = 0;
    for (; items < count; ++items) {
        for (std::size_t i = 0; i < size; ++i) {
            const int c = file.get();
            // Counts whole items only: with 10 bytes left and size 4 the result is 2, yet the last
            // 2 bytes are consumed and stored in dst.
            if (c == EOF) return items;
            *out++ = static_cast<unsigned char>(c);
        }
    }
    return items;
}

int fgetc(File& file) { return file.get(); }
int fseek(File& file, long offset, int origin) { return file.seek(offset, origin) ? 0 : -1; }
long ftell(File& file) { return file.tell(); }
bool feof(File& file) { return file.at_eof(); }

}  // namespace pc
