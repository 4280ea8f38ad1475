/*
 * Polls the prefs store's trouble each update and mirrors it in a label and a line that is active
 * only while there is trouble.
 */
#include "game/progress/save_trouble_notice.h"

#include "engine/prefs/prefs_system.h"

namespace quibbo {

std::string SaveTroubleNotice::textFor(qb::SaveTrouble trouble) {
    if (trouble == qb::SaveTrouble::None) return "";
    return std::string("Your progress cannot be saved: ") + qb::saveTroubleText(trouble);
}

void SaveTroubleNotice::update() {
    const qb::SaveTrouble trouble = qb::prefs().trouble();
    // The label and line are touched only when the trouble changes.
    if (trouble == shown_) return;
    shown_ = trouble;
    if (label) label->text = textFor(trouble);
    if (line) line->setActive(trouble != qb::SaveTrouble::None);
}

}  // namespace quibbo
