#pragma once
// WheelItem: one sector of the fortune wheel, a plain record the scene fills in. The digits of
// `id`, read together as one decimal number, are its coin prize.

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace quibbo {

struct WheelItem {
    std::string id;
    qb::Ref<qb::Image> image;
    qb::Ref<qb::Text> text;
    qb::Ref<qb::Animator> appearFX;  // plays "Highlight appear"; may be absent
    qb::UiEvent<> OnChoosen;         // this sector won

    const std::string& Id() const { return id; }
    qb::Ref<qb::Image> Image() const { return image; }
    qb::Ref<qb::Text> Text() const { return text; }
    qb::Ref<qb::Animator> AppearFX() const { return appearFX; }
};

}  // namespace quibbo
