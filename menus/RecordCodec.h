/*
 * Converts plain records to and from JSON by walking the tuple of names and member pointers that
 * each record type supplies. A member is handed to the `sw::FieldCodec` of its own type, so a
 * record can hold anything that has such a codec. A record type joins in by deriving its own
 * `sw::FieldCodec` specialization from this template.
 */
#pragma once

#include "platform/FieldCodec.h"

#include <string>
#include <tuple>

namespace sitework {

// Reads and writes a plain record as a JSON object of its field names. `Record::recordFields()` returns a
// tuple of (name, member pointer) pairs; `Record::recordKind` names it in error messages.
template <class Record>
struct RecordCodec {
    static std::string kind() { return Record::recordKind; }

    static void read(const nlohmann::json& v, Record& out, const sw::RefResolver& refs) {
        if (!v.is_object()) {
            throw sw::FieldError(std::string("expected a ") + Record::recordKind + " {...}, found " +
                                 v.dump());
        }
        // Filled as a local and moved out last, so a throw part-way leaves `out` unchanged. A
        // field whose key is absent keeps its default.
        Record record;
        for (const auto& item : v.items()) {
            bool known = false;
            // Offers the key to each field in turn; after a match sets `known`, the remaining
            // calls return at once.
            std::apply([&](const auto&... field) { (readField(item, field, record, refs, known), ...); },
                       Record::recordFields());
            if (!known) {
                throw sw::FieldError("unknown key \"" + item.key() + "\" in " + Record::recordKind);
            }
        }
        out = std::move(record);
    }

    static nlohmann::json write(const Record& record) {
        nlohmann::json out = nlohmann::json::object();
        std::apply(
            [&](const auto&... field) {
                ((out[field.first] = codecOf(field).write(record.*field.second)), ...);
            },
            Record::recordFields());
        return out;
    }

    static void copy(const Record& from, Record& to, const sw::RefRemap&) { to = from; }

private:
    template <class Field>
    static auto codecOf(const Field&) {
        using Member = std::remove_cvref_t<decltype(std::declval<Record&>().*std::declval<Field>().second)>;
        return sw::FieldCodec<Member>{};
    }

    template <class Item, class Field>
    static void readField(const Item& item, const Field& field, Record& record, const sw::RefResolver& refs,
                          bool& known) {
        if (known || item.key() != field.first) {
            return;
        }
        known = true;
        try {
            codecOf(field).read(item.value(), record.*field.second, refs);
        } catch (const sw::FieldError& e) {
            // Puts the key in front of the inner message, so an error inside a nested record names
            // each key on the way down.
            throw sw::FieldError("\"" + item.key() + "\": " + e.what());
        }
    }
};

} // namespace sitework
