#pragma once
// IOSNotifications: the reminder texts for an iPhone build. It schedules nothing; the lists
// are kept beside the Android ones so both builds say the same.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace quibbo {

class IOSNotifications : public qb::Behaviour<IOSNotifications> {
  public:
    std::vector<std::string> titleVariations;
    std::vector<std::string> textVariations;
};

}  // namespace quibbo
