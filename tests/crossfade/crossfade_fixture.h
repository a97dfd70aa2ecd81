// The headless PC of an in-process cross-fade test. vgakit's static screens keep their
// segments for the life of the process, so the PC is made once; each test starts from
// mode 13h, empty screens, an empty pair table and an empty port log.
#pragma once

#include <gtest/gtest.h>

#include "effects/crossfade/fade.h"
#include "platform/machine.h"

class CrossfadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool made = (pc::testing::reset(), true);
        (void)made;
        vgakit::SetUpVirtual();
        vgakit::SetMCGA();
        vgakit::Cls(0, vgakit::Vaddr);
        vgakit::Cls(0, vgakit::Vaddr2);
        crossfade::Init();
        pc::testing::clear_port_writes();
    }
};
