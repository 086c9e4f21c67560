#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace sitework {

// `sitework play`: what to start and, for tests and screenshots, how long to play and what to feed in.
struct PlayOptions {
    std::string scene;             // a build-list name or a scene file; empty: the list's first
    std::filesystem::path dataDir; // empty: SettingsStore::defaultDataDir()
    std::filesystem::path contentDir = "content"; // scenes.json and sounds/
    int frames = 0;                               // 0: until the window is closed
    std::filesystem::path screenshot;             // written after the last frame
    std::filesystem::path script;                 // a scenario played through the window's event queue
    std::filesystem::path record;                 // the session is written here as a scenario that replays it
    int qualityLevel = 2;                         // the engine's quality level until the menu sets another
};

// Opens the window and plays; returns the exit code. The program without a window front end has none.
using PlayLauncher = std::function<int(const PlayOptions&, std::ostream& out, std::ostream& err)>;

} // namespace sitework
