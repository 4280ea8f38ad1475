#pragma once
// AndroidNotifications: the daily reminder. The first one created is `instance` and survives
// scene loads; later copies remove their object. Before its first frame it registers channel
// "0" ("Lets Play") and schedules the reminder for this time tomorrow, repeating every
// `repeatDays` days, with a title and a text picked at random from the two lists.
//
// There is one reminder: it is always scheduled under kReminderId, which replaces the one an
// earlier start scheduled, so however often the game starts one reminder stays, moved to the
// next day. (Scheduling a new one at every start would pile up one more repeating reminder a
// day.) Starting also clears the reminders shown in the tray.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/notifications/notification.h"

namespace quibbo {

class AndroidNotifications : public qb::Behaviour<AndroidNotifications> {
  public:
    static inline qb::Ref<AndroidNotifications> instance;
    static constexpr int kReminderId = 1;
    static constexpr const char* kChannelId = "0";

    int repeatDays = 1;
    std::vector<std::string> titleVariations;  // at least one
    std::vector<std::string> textVariations;   // at least one

    // The reminder for `now`, with a random title and text.
    qb::Notification reminder(qb::LocalTime now);

    void awake() override;
    void start() override;
};

}  // namespace quibbo
