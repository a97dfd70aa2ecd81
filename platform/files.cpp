#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string>
#include <string_view>

namespace pc {

// An open regular file, read on demand through a small buffer. The position is a byte
// offset in the file, in both modes. A read error counts as the end of the file there.
class File {
public:
    File(int fd, OpenMode mode) : fd_(fd), mode_(mode) {}
    ~File() { ::close(fd_); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    int get() {
        if (!has_byte()) {
            eof_ = true;
            return EOF;
        }
        const unsigned char c = buffer_[next_++];
        if (mode_ == OpenMode::text && c == '\r' && has_byte() && buffer_[next_] == '\n') {
            ++next_;
            return '\n';
        }
        return c;
    }

    bool seek(long offset, int origin) {
        long base;
        switch (origin) {
        case SEEK_SET: base = 0; break;
        case SEEK_CUR: base = tell(); break;
        case SEEK_END: {
            struct stat st;
            if (::fstat(fd_, &st) != 0) return false;
            base = long(st.st_size);
            break;
        }
        default: return false;
        }
        if (offset < -base || offset > LONG_MAX - base) return false;
        start_ = base + offset;
        filled_ = next_ = 0;
        eof_ = false;
        return true;
    }

    long tell() const { return start_ + long(next_); }
    bool at_eof() const { return eof_; }

private:
    // Whether a byte is buffered at next_, reading the next block of the file when not.
    bool has_byte() {
        if (next_ < filled_) return true;
        start_ += long(filled_);
        filled_ = next_ = 0;
        ssize_t got;
        do got = ::pread(fd_, buffer_, sizeof buffer_, start_);
        while (got < 0 && errno == EINTR);
        if (got <= 0) return false;
        filled_ = std::size_t(got);
        return true;
    }

    int fd_;
    OpenMode mode_;
    long start_ = 0;          // file offset of buffer_[0]
    std::size_t filled_ = 0;  // bytes in buffer_
    std::size_t next_ = 0;    // the next byte to deliver
    bool eof_ = false;
    unsigned char buffer_[4096];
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

// A descriptor of the file when it is a regular one, else -1. Opening without blocking
// keeps a FIFO with no writer from holding the open; the type is checked on the opened
// descriptor, so nothing can be swapped in between.
int open_regular(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

FileHandle open_read(const char* name, OpenMode mode) {
    if (!name || !*name) return nullptr;
    const auto path = resolve(name);
    if (!path) return nullptr;
    const int fd = open_regular(*path);
    if (fd < 0) return nullptr;
    return FileHandle(new File(fd, mode));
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
