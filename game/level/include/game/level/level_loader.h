#pragma once
// LevelLoader: what level play needs of the level loader that menus build (ChooseLevelHandler):
// GameManager loads the next level through the one on its object without knowing menus.

#include "engine/core/component.h"

namespace quibbo {

class LevelLoader : public qb::Component {
  public:
    // Time scale 1 at once; a second of game time later `levelnum`'s scene loads in the
    // background and GameManager::levelToPlay takes the number.
    virtual void loadLevel(int levelnum) = 0;
};

}  // namespace quibbo
