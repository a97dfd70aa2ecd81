/*
 * Finalizes the machine with the code before ending the process.
 */
#include "platform/exit.h"

#include <cstdlib>

#include "platform/machine_impl.h"

namespace pc {

void exit(int code) {
    machine().finalize(code);
    std::exit(code);
}

}  // namespace pc
