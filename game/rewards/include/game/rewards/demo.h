#pragma once
// Demo: makes a row of buttons act as tabs. Before the first frame each button is bound to show
// its own content object and hide the others'; nothing changes until the first click.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace quibbo {

struct DemoItem {
    qb::Ref<qb::Button> ItemButton;
    qb::Ref<qb::GameObject> ItemContent;  // what the button shows
};

class Demo : public qb::Behaviour<Demo> {
  public:
    std::vector<DemoItem> demoItems;

    void start() override;

  private:
    void show(std::size_t clicked);
};

}  // namespace quibbo
