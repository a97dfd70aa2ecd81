// The window lives in a module of its own, loaded when a program first asks for a window:
// a program run without one does not load SDL and the many libraries it brings.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <tuple>

#include "platform/exit.h"
#include "platform/frontend.h"
#include "platform/keyboard_impl.h"
#include "platform/keycodes.h"
#include "platform/vga.h"

namespace pc {

namespace {

// What the module calls in the program, exported by window_module.list; named here so
// that every program that can open the window has them.
[[gnu::used]] const auto kCalledByTheWindow =
    std::make_tuple(&pc::exit, &KeyQueue::type, &Vga::scan_out, &Vga::plain_picture, &key_by_name,
                    &key_for_char);

std::unique_ptr<FrontEnd> load_window(KeyQueue& keys) {
    void* module = dlopen(PC_WINDOW_MODULE, RTLD_NOW | RTLD_LOCAL);  // kept until the end
    void* entry = module ? dlsym(module, "pc_make_window") : nullptr;
    if (!entry) {
        std::fprintf(stderr, "pc: cannot load the window: %s\n", dlerror());
        return nullptr;
    }
    WindowMaker make;
    static_assert(sizeof make == sizeof entry);
    std::memcpy(&make, &entry, sizeof make);
    return make(keys);
}

[[maybe_unused]] const bool g_provided = (provide_window(load_window), true);

}  // namespace

}  // namespace pc
