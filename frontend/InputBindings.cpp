/*
 * Builds the table of bindings from two JSON files: the default rows are read first, then the
 * player's rows are laid over them. Reading turns a failure, from opening the file to a missing
 * field, into one runtime_error that starts with the file's path. Loading catches that error and
 * writes it to the stream it was given, so a broken file costs its rows and not the start of the
 * game. Rows keep the order of the default file, with new actions at the end.
 */
#include "frontend/InputBindings.h"

#include "platform/JsonText.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <stdexcept>

namespace sw {

namespace {

// A field left out gives an empty list, so a row may have keys and no pad inputs; an entry that is
// not a string throws.
std::vector<std::string> names(const nlohmann::json& row, const char* field) {
    std::vector<std::string> found;
    if (!row.contains(field)) {
        return found;
    }
    for (const nlohmann::json& name : row.at(field)) {
        found.push_back(name.get<std::string>());
    }
    return found;
}

} // namespace

std::vector<InputBindings::Row> InputBindings::read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Row> rows;
    try {
        const nlohmann::json table = parseJson(text.str());
        for (const nlohmann::json& row : table.at("bindings")) {
            rows.push_back({row.at("action").get<std::string>(), row.at("does").get<std::string>(),
                            names(row, "keys"), names(row, "pad")});
        }
    } catch (const std::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
    return rows;
}

InputBindings InputBindings::load(const std::filesystem::path& defaults, const std::filesystem::path& player,
                                  std::ostream& errors) {
    InputBindings table;
    try {
        table.rows_ = read(defaults);
    } catch (const std::exception& e) {
        errors << "sitework: the key table " << e.what() << '\n';
    }
    if (player.empty() || !std::filesystem::exists(player)) {
        return table;
    }
    try {
        // The player's file is read to its end before a row changes, so one that fails halfway
        // leaves the defaults whole.
        table.override(read(player));
    } catch (const std::exception& e) {
        errors << "sitework: your key table " << e.what() << "; playing with the default keys\n";
    }
    return table;
}

// A row is replaced whole, not merged: one that gives keys but no pad leaves its action without
// pad inputs. If an action comes twice, the later row wins.
void InputBindings::override(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const auto same =
            std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.action == row.action; });
        if (same == rows_.end()) {
            rows_.push_back(row);
        } else {
            *same = row;
        }
    }
}

bool InputBindings::bindsKey(const std::string& key) const {
    return std::any_of(rows_.begin(), rows_.end(), [&](const Row& row) {
        return std::any_of(row.keys.begin(), row.keys.end(),
                           [&](const std::string& input) { return input == key; });
    });
}

} // namespace sw
