#pragma once
// Opening a web or mail address from a link, a menu entry or the banner. Where nothing takes the
// address (no opener, or the opener fails), the player is told so, with the address selectable
// so that it can be copied and opened by hand.
#include <string>

class QWidget;

namespace ui {

// Returns at once; a failure is reported later, over `parent` while it exists.
void openLink(QWidget* parent, const std::string& address);

}  // namespace ui
