/*
 * Makes a set of buttons act as tabs: a click on button i turns on the content at index i and
 * turns off the others.
 */
#include "game/rewards/demo.h"

namespace quibbo {

void Demo::start() {
    for (std::size_t i = 0; i < demoItems.size(); ++i) {
        if (!demoItems[i].ItemButton) continue;
        demoItems[i].ItemButton->onClick.addListener([self = qb::Ref<Demo>(this), i] {
            if (self) self->show(i);
        });
    }
}

void Demo::show(std::size_t clicked) {
    for (std::size_t i = 0; i < demoItems.size(); ++i)
        if (demoItems[i].ItemContent) demoItems[i].ItemContent->setActive(i == clicked);
}

}  // namespace quibbo
