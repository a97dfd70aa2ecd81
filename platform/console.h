// Console output of the emulated PC. In text mode it writes to the 80x25 text screen;
// in mode 13h it draws 8x8 character cells at the cursor (glyph in colour 15 on 0).
// Output is unbuffered and also goes to the transcript on stdout.
#pragma once

#include <cstdint>
#include <string_view>

namespace pc {

void print(std::string_view text);
void printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Clears the text screen and homes the cursor.
void clrscr();
// Places the cursor, column x and row y counted from 1, as conio does.
void gotoxy(int x, int y);

// Stream output to the console.
struct ConsoleStream {
    ConsoleStream& operator<<(std::string_view text);
    ConsoleStream& operator<<(const char* text);
    ConsoleStream& operator<<(char c);
    ConsoleStream& operator<<(long value);
    ConsoleStream& operator<<(int value) { return *this << long(value); }
};
extern ConsoleStream cout;

}  // namespace pc
