#pragma once
// How values are named and shown: the type names of the file's type column and the text of
// a value in dumps.

#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/prefs.h"

namespace qb {

PrefType prefTypeOf(const PrefValue& value);
std::optional<PrefType> prefTypeFromName(std::string_view name);
std::string prefValueText(const PrefValue& value);

}  // namespace qb
