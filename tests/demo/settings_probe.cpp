// Stands where the program stands when the demo starts it, and does with the settings what the
// program does when the player turns View > Advertisements off: writes `ads=0` into the player's
// file, through the same functions. It prints the first car site in force, which the demo names.
#include <cstdio>

#include "platform/config.h"

int main() {
  std::printf("%s\n", platform::config().carsite1.c_str());
  return platform::writeUserSetting("ads", "0") ? 0 : 1;
}
