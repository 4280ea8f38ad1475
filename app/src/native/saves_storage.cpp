/*
 * Does nothing: files written here need no further step.
 */
#include "saves_storage.h"

namespace qb::app {

void keepSavesStored(Engine&, const std::filesystem::path&) {}

}  // namespace qb::app
