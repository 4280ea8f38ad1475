#pragma once
// TableScript: picks the table decoration by the stored level, before the first frame. Each
// decoration covers three levels in turn (1-3 the first, 4-6 the second, ...), counting the
// stored "Current_Level_Number" modulo three times the number of decorations; a remainder of 0
// shows the first. Expects at least one decoration.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class TableScript : public qb::Behaviour<TableScript> {
  public:
    std::vector<qb::Ref<qb::GameObject>> tables;

    void start() override;
};

}  // namespace quibbo
