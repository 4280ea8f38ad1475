#pragma once
// SaveTroubleNotice: while the store cannot reach its file (a full disk, a save taken away, a
// lock), a small line tells the player so — "Your progress cannot be saved: the disk is full"
// — and stays until a save succeeds. The game goes on: everything stays in memory and the
// store retries. Every scene carries one (the scene builders add it).

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"

namespace quibbo {

class SaveTroubleNotice : public qb::Behaviour<SaveTroubleNotice> {
  public:
    qb::Ref<qb::GameObject> line;  // shown only while there is trouble
    qb::Ref<qb::Text> label;       // on the line

    // "Your progress cannot be saved: <why>"; empty for none.
    static std::string textFor(qb::SaveTrouble trouble);

    void update() override;

  private:
    qb::SaveTrouble shown_ = qb::SaveTrouble::None;
};

}  // namespace quibbo
