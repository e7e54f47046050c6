/*
 * Finds the first listed place the system refuses changes to.
 */
#include "core/refusal.h"

#include "platform/filesystem.h"

namespace core {

std::string refusedPlace(std::initializer_list<std::string> places) {
  for (std::string place : places) {
    while (place.size() > 3 && (place.back() == '\\' || place.back() == '/')) place.pop_back();
    if (platform::fs::refusesChanges(place)) return place;
  }
  return {};
}

}  // namespace core
