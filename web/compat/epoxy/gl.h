// In the browser the GL code's functions are OpenGL ES 3.0 (WebGL 2), linked directly: no loader.
#pragma once

#include <GLES3/gl3.h>
