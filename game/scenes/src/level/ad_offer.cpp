#include "level/ad_offer.h"

#include "game/art/icons.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
constexpr float kVideoMarkSide = 120.f;
}  // namespace

AdButton& videoOffer(qb::Button& button, RewardType type) {
    auto& offer = button.gameObject().addComponent<AdButton>();
    offer.type = type;
    if (qb::Transform* label = button.transform().find("Label"))
        offer.label = label->gameObject().getComponent<qb::Text>();
    // A tap plays a video first: the mark says so before the player finds out.
    widgets::image(button.transform(), button.gameObject().name() + "VideoMark",
                   widgets::Place::at({1.f, 1.f}, {-10.f, 10.f}, glm::vec2(kVideoMarkSide)),
                   icon::kVideo);
    return offer;
}

AdButton& adOffer(qb::Button& button, RewardType type) {
    AdButton& offer = videoOffer(button, type);
    widgets::bindClick(button, offer, &AdButton::OnBtnClick);
    return offer;
}

}  // namespace quibbo
