#pragma once
// Opening a web page in the player's browser, per platform: xdg-open on a desktop
// (native/browser_launch.cpp), a new tab on the web (web/browser_launch.cpp). Only http and
// https addresses come here; a failure is one log line.

#include <string>

namespace qb {

void launchBrowser(const std::string& url);

}  // namespace qb
