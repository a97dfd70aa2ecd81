// The headless PC of a vgakit test process. The unit's static screens keep the segments
// they took for the life of the process, so the PC is made once; each test starts from
// a fresh mode 13h and an empty port log.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"
#include "vgakit/vgakit.h"

class VgakitTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool made = (pc::testing::reset(), true);
        (void)made;
        vgakit::SetMCGA();
        pc::testing::clear_port_writes();
    }

    static std::vector<pc::testing::PortWrite> writes() { return pc::testing::port_writes(); }

    // The frame the monitor shows after the next retrace start.
    static pc::Frame shown_frame() {
        vgakit::WaitRetrace();
        pc::Frame frame;
        pc::vga().scan_out(frame);
        return frame;
    }
};

using VgakitDeathTest = VgakitTest;
