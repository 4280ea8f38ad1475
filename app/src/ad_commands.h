#pragma once
// Script commands for the house ads:
//   ad close                        the close button of the ad on the screen (a rewarded ad
//                                   closed early pays nothing; an interstitial must have
//                                   waited its seconds)
//   ad watch                        the ad on the screen runs to its end, then closes
//   expect ad none|interstitial|rewarded
//   expect banner shown|hidden

#include "script.h"

namespace qb::app {

void addAdCommands(ScriptRunner& runner);

}  // namespace qb::app
