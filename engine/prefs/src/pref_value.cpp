/*
 * Maps a value's variant alternative to its PrefType, and a PrefType to and from the name that
 * prefs_database.cpp writes beside each value.
 */
#include "pref_value.h"

#include <charconv>

#include "engine/core/number_text.h"

namespace qb {

// These names are stored in files: after a change here, readRows would list existing rows as
// unknown and removeForeign would delete them.
const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

// The enumerators must keep the order of PrefValue's alternatives.
PrefType prefTypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

std::optional<PrefType> prefTypeFromName(std::string_view name) {
    for (PrefType type : {PrefType::Int, PrefType::Float, PrefType::String})
        if (name == prefTypeName(type)) return type;
    return std::nullopt;
}

std::string prefValueText(const PrefValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Shortest form that reads back the same value, so a dumped float can be typed back in.
    if (const auto* number = std::get_if<float>(&value)) return floatText(*number);
    // The longest value, -2147483648, takes 11 characters.
    char buffer[16];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int32_t>(value));
    return std::string(buffer, result.ptr);
}

}  // namespace qb
