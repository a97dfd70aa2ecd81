/*
 * Turns program output into characters on the emulated screen. Formatted and stream output ends in
 * print, which writes the text to stdout, traces it and sends it byte by byte to teletype, which
 * moves the cursor or draws a glyph. The text and graphics screens keep separate cursors; cursor()
 * picks the one for the current mode, so the same character handling serves both.
 */
#include "platform/console.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/console_impl.h"
#include "platform/fonts.h"
#include "platform/machine_impl.h"

namespace pc {

ConsoleStream cout;

namespace {

// Cursor for the graphics screen; the text screen keeps its own in the adapter.
int g_cell_x = 0, g_cell_y = 0;
constexpr int kCellColumns = 40, kCellRows = 25;

// Clear bits are written as 0, so the old character is wiped. Cell (2, 1) starts at offset 8 * 320
// + 16 = 2576.
void draw_cell(Vga& v, int cx, int cy, std::uint8_t ch) {
    for (int line = 0; line < 8; ++line) {
        const std::uint8_t bits = kFont8x8[ch][line];
        const int base = (cy * 8 + line) * 320 + cx * 8;
        for (int x = 0; x < 8; ++x)
            v.cpu_write(std::uint16_t(base + x), (bits & (0x80 >> x)) ? 15 : 0);
    }
}

// Going up through the offsets reads each pixel before it is overwritten; the last of the 25 cell
// rows is then blanked.
void scroll_graphics(Vga& v) {
    for (int off = 0; off < 320 * 192; ++off)
        v.cpu_write(std::uint16_t(off), v.cpu_read(std::uint16_t(off + 320 * 8)));
    for (int off = 320 * 192; off < 64000; ++off) v.cpu_write(std::uint16_t(off), 0);
}

void scroll_text(TextScreen& t) {
    for (int y = 1; y < TextScreen::kRows; ++y)
        for (int x = 0; x < TextScreen::kColumns; ++x) t.at(x, y - 1) = t.at(x, y);
    for (int x = 0; x < TextScreen::kColumns; ++x) t.at(x, TextScreen::kRows - 1) = TextCell{};
}

// The references lead to the current screen's own cursor, so changes last; after a mode change a
// new Cursor must be taken.
struct Cursor {
    int& x;
    int& y;
    int columns, rows;
};

Cursor cursor(Vga& v) {
    if (v.text_mode()) return {v.text().cursor_x, v.text().cursor_y, TextScreen::kColumns, TextScreen::kRows};
    return {g_cell_x, g_cell_y, kCellColumns, kCellRows};
}

void line_feed(Vga& v, Cursor& c) {
    // The column is kept, which is why print sends CR ahead of LF.
    if (++c.y < c.rows) return;
    c.y = c.rows - 1;
    if (v.text_mode()) scroll_text(v.text());
    else scroll_graphics(v);
}

void put_glyph(Vga& v, Cursor& c, std::uint8_t ch) {
    if (v.text_mode()) v.text().at(c.x, c.y) = TextCell{ch, 0x07};
    else draw_cell(v, c.x, c.y, ch);
    // The wrap comes at once, not with the next character, so a glyph in the last cell of the
    // screen scrolls it.
    if (++c.x >= c.columns) {
        c.x = 0;
        line_feed(v, c);
    }
}

// Escapes quotes, backslashes and bytes outside 32 .. 126, so that the text stays one quoted trace
// line; a newline becomes \x0A.
std::string printable(std::string_view text) {
    std::string out;
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') { out += '\\'; out += char(ch); }
        else if (ch >= 32 && ch < 127) out += char(ch);
        else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", ch);
            out += buf;
        }
    }
    return out;
}

}  // namespace

namespace detail {

void teletype(std::uint8_t ch) {
    Machine& m = machine();
    m.clock.charge(m.costs.bios_video);
    Vga& v = m.vga;
    Cursor c = cursor(v);
    switch (ch) {
    case '\r': c.x = 0; break;
    case '\n': line_feed(v, c); break;
    case '\b': if (c.x > 0) --c.x; break;
    case '\a': break;
    // At least one blank is written: column 8 goes to 16. Both screen widths are multiples of 8,
    // so a wrap to column 0 ends the loop too.
    case '\t': do put_glyph(v, c, ' '); while (c.x % 8 != 0); break;
    default: put_glyph(v, c, ch); break;
    }
}

void set_cursor(int column, int row) {
    Vga& v = vga();
    Cursor c = cursor(v);
    if (column < 0 || column >= c.columns || row < 0 || row >= c.rows) return;
    c.x = column;
    c.y = row;
}

void home_cursor() {
    vga().text().cursor_x = vga().text().cursor_y = 0;
    g_cell_x = g_cell_y = 0;
}

}  // namespace detail

void print(std::string_view text) {
    const bool tracing = machine().recorder.tracing();
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (tracing) trace("con \"%s\"", printable(text).c_str());
    for (unsigned char ch : text) {
        if (ch == '\n') detail::teletype('\r');  // the console writes "\n" as CR LF
        detail::teletype(ch);
    }
}

void printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf only measures the text but uses up args, so the second needs a copy. If
    // measuring fails, n is negative and an empty text is printed.
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text(n > 0 ? std::size_t(n) : 0, '\0');
    if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    print(text);
}

void clrscr() {
    Machine& m = machine();
    m.clock.charge(m.costs.bios_video);
    trace("clrscr");
    Vga& v = m.vga;
    if (v.text_mode()) {
        v.text().clear();
    } else {
        for (int off = 0; off < 64000; ++off) v.cpu_write(std::uint16_t(off), 0);
    }
    detail::home_cursor();
}

void gotoxy(int x, int y) {
    Machine& m = machine();
    m.clock.charge(m.costs.bios_video);
    // Position (1, 1) becomes (0, 0). A 0 becomes -1, which set_cursor ignores, leaving the cursor
    // where it was.
    detail::set_cursor(x - 1, y - 1);
}

// Each << is a print of its own, with its own flush and trace line.
ConsoleStream& ConsoleStream::operator<<(std::string_view text) { print(text); return *this; }
ConsoleStream& ConsoleStream::operator<<(const char* text) { print(text); return *this; }
ConsoleStream& ConsoleStream::operator<<(char c) { print(std::string_view(&c, 1)); return *this; }
ConsoleStream& ConsoleStream::operator<<(long value) { print(std::to_string(value)); return *this; }

}  // namespace pc
