#include "level/ad_offer.h"

#include "kit/widgets.h"

namespace quibbo {

AdButton& adOffer(qb::Button& button, RewardType type) {
    auto& offer = button.gameObject().addComponent<AdButton>();
    offer.type = type;
    if (qb::Transform* label = button.transform().find("Label"))
        offer.label = label->gameObject().getComponent<qb::Text>();
    widgets::bindClick(button, offer, &AdButton::OnBtnClick);
    return offer;
}

}  // namespace quibbo
