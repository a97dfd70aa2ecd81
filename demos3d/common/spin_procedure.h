// The solid-shape spin on the integer engine: a shape opens in a window of rows that
// widens from the middle of the screen, spins until Esc, and may close again. Each
// handler is one SpinRow. It clears with the Cls of the program's graphics unit (vgakit's
// in cubespin, GFX2's in the others), given by the row; the rest is vgakit's, which every
// unit form carries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "demos3d/common/menu_loop.h"
#include "engine3d/shape_table.h"

namespace demos3d {

struct PaletteEntry {
    std::uint8_t color, r, g, b;
};

enum class WrapRule {
    At360BecomesZero,  // grows by the step; 360 is set to 0
    Modulo360,         // (angle + step) mod 360
};

// Cls of a graphics unit: fills the screen at segment Where with Color.
using ClearScreen = void (*)(std::uint8_t Color, std::uint16_t Where);

struct SpinRow {
    ClearScreen Cls;
    std::span<const PaletteEntry> palette;  // written first, in order; empty: none
    const engine3d::ShapeTable* table;
    std::int16_t scale;
    std::int16_t pause_ms;  // after the line across the display; 0: none
    std::int16_t opening_rows;
    // The line across the display, the opening's clip lines and the spin's rows 0, 199.
    std::uint8_t clip_colour;
    std::int16_t opening_step;  // degrees a frame
    std::int16_t spin_step;     // degrees a frame, also while closing
    WrapRule wrap;
    // Spin frames show the shape as last turned and turn it after the clearing.
    bool turned_at_end;
    bool retrace_wait;
    std::int16_t closing_rows;  // 0: none
    std::uint8_t closing_colour;
    std::string_view prompt;               // printed at the end; empty: none
    std::span<const MenuKey> nested_keys;  // the nested menu after the prompt; empty: none
};

// Handlers nest through their nested menus. Deeper than this many, a nested menu reads
// keys until Esc but runs no handler, so keys typed ahead cannot nest without a bound.
inline constexpr int kMaxNestedMenus = 100;

// Copies the table into the integer engine's lines, every coordinate times scale.
void LoadShape(const engine3d::ShapeTable& table, std::int16_t scale);

// Runs the handler of the row on the program's screen engine3d::Vaddr.
void SpinShape(const SpinRow& row);

// One frame of a shape standing solid on the integer engine: centred, the whole screen as
// its window, turned to angle on all three axes, copied to the display (after a retrace
// when retrace_wait) and the virtual screen cleared with Cls.
void SolidFrame(const engine3d::ShapeTable& table, std::int16_t scale, std::int16_t angle,
                bool retrace_wait, ClearScreen Cls);

}  // namespace demos3d
