#pragma once
// The GL functions: through libepoxy on the desktop (it finds GL or GLES at run time), straight
// from WebGL 2's GLES 3 in the browser.

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
