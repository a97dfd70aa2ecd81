// cubemenuplain: cubemenu's program built to leave the palette alone.
#define CUBEMENU_PLAIN
#include "demos3d/cubemenu/main.cpp"
