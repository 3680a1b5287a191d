// The program: the whole of it on the SDL2 back end.
#include "program.h"
#include "sdl_backend.h"

int main() {
  set_backend(make_sdl_backend());
  return run_program();
}
