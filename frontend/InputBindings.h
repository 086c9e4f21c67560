#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace sw {

// The window's table of keys and gamepad controls: what each does in the game. It is data
// (content/input/bindings.json); a player's own file of the same form in the data folder replaces the rows of
// the actions it names and adds new ones. An input "MODIFIER+INPUT" counts only while the modifier is held
// too.
//
// What a row does:
//   key NAME                   holds the engine's key NAME while one of its inputs is held
//   click NAME                 taps the button of that object name on screen
//   slider left|right NAME...  pushes the named sliders on screen to that end of their track while held
//   control N                  the N-th of those sliders on screen, to the place a stick gives (-1..1)
//   camera left|right|up|down|reset   orbits the driving camera
//   window fullscreen|help     toggles full screen, or this table shown over the game
class InputBindings {
public:
    struct Row {
        std::string action; // the player's words for it, shown on the help overlay
        std::string does;
        std::vector<std::string> keys;
        std::vector<std::string> pad;
    };

    InputBindings() = default;
    explicit InputBindings(std::vector<Row> rows)
        : rows_(std::move(rows)) {}

    // The table in `defaults`, with the player's file over it when there is one. A player's file that does
    // not read is named on `errors` and left out, so the game plays on the defaults; defaults that do not
    // read leave an empty table.
    static InputBindings load(const std::filesystem::path& defaults, const std::filesystem::path& player,
                              std::ostream& errors);
    // The rows of a table file; throws std::runtime_error naming what is wrong.
    static std::vector<Row> read(const std::filesystem::path& file);

    const std::vector<Row>& rows() const { return rows_; }
    // The rows a player's rows replace (by action) or add to.
    void override(const std::vector<Row>& rows);
    // A key some row names alone: it is the table's and does not reach the game by its own name. (The keys
    // of a chord still do.)
    bool bindsKey(const std::string& key) const;

private:
    std::vector<Row> rows_;
};

} // namespace sw
