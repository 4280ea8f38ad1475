/*
 * Joins the project version and git revision into one text, without brackets when there is no
 * revision.
 */
#include "engine/device/build_version.h"

namespace qb {

std::string buildVersion() {
    const std::string revision = gitRevision();
    return revision.empty() ? std::string(projectVersion())
                            : std::string(projectVersion()) + " (" + revision + ")";
}

}  // namespace qb
