#pragma once

#include <SDL.h>
#include <string>

namespace sw::gl {

// The OpenGL the window asks for: 3.3 core on the desktop, OpenGL ES 3.0 (WebGL 2) in the browser build. The
// shaders are written once, for 3.3; in the browser they are compiled with its version line instead.
#if SITEWORK_WEB
inline constexpr int majorVersion = 3;
inline constexpr int minorVersion = 0;
inline constexpr int profile = SDL_GL_CONTEXT_PROFILE_ES;
inline constexpr const char* versionLine = "#version 300 es\nprecision highp float;";
inline constexpr const char* imguiVersionLine = "#version 300 es";
#else
inline constexpr int majorVersion = 3;
inline constexpr int minorVersion = 3;
inline constexpr int profile = SDL_GL_CONTEXT_PROFILE_CORE;
inline constexpr const char* versionLine = "#version 330 core";
inline constexpr const char* imguiVersionLine = "#version 330 core";
#endif

// A shader's source with its first line, the #version, replaced by this build's.
inline std::string withVersionLine(const std::string& source) {
    if (source.rfind("#version", 0) != 0) {
        return source;
    }
    const auto end = source.find('\n');
    return versionLine + (end == std::string::npos ? std::string() : source.substr(end));
}

} // namespace sw::gl
