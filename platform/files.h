// File reading as DOS did it: open for reading in binary or text mode (text mode
// delivers CR LF as LF), the exact name first, then a case-insensitive match in the
// current directory. Directories and other non-regular files cannot be opened. The file
// is read as the program reads it, never whole; a read error counts as the end of the
// file at that point, never as an exception.
#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>

namespace pc {

class File;
struct FileCloser { void operator()(File* f) const; };
using FileHandle = std::unique_ptr<File, FileCloser>;

enum class OpenMode { binary, text };

// Null when the file cannot be opened.
FileHandle open_read(const char* name, OpenMode mode);

// C-style calls on an open file. fseek: 0 on success, -1 on failure (origin SEEK_SET,
// SEEK_CUR or SEEK_END). fgetc: a byte, or EOF at the end.
std::size_t fread(void* dst, std::size_t size, std::size_t count, File& file);
int fgetc(File& file);
int fseek(File& file, long offset, int origin);
long ftell(File& file);
bool feof(File& file);

}  // namespace pc
