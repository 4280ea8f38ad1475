#pragma once
// KnifeManager: marks a knife on the table; it carries no behaviour.

#include "engine/core/component.h"

namespace quibbo {

class KnifeManager : public qb::Behaviour<KnifeManager> {};

}  // namespace quibbo
