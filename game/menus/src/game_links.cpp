/*
 * Keeps one GameLinks for the whole process; references handed out earlier see later replacements.
 */
#include "game/menus/game_links.h"

namespace quibbo {

namespace {
GameLinks& links() {
    static GameLinks kept;
    return kept;
}
}  // namespace

const GameLinks& gameLinks() {
    return links();
}
void setGameLinks(GameLinks set) {
    links() = std::move(set);
}

}  // namespace quibbo
