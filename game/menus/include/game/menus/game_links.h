#pragma once
// Where the About panel's buttons lead: build settings ("websiteUrl" and "privacyUrl" in the
// settings file, their defaults set when the game is built), given to the game by the app at
// start-up and read when the start scene is built. An empty address hides its button, so a
// build without a page of its own shows no link to a page that is not there.

#include <string>

namespace quibbo {

struct GameLinks {
    std::string website;  // the game's own page
    std::string privacy;  // its privacy notice
};

const GameLinks& gameLinks();
void setGameLinks(GameLinks links);

}  // namespace quibbo
