// The SDL2 back end: a full-screen desktop window of 640x480 logical pixels.
// Nothing outside the back end's own files includes SDL.
#pragma once

#include <memory>

#include "backend.h"

std::unique_ptr<Backend> make_sdl_backend();
