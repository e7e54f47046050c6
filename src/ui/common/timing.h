#pragma once
// Start-up timing for bench/startup_probe: with PITWRIGHT_TIMING set, one line on standard
// output once the window is on screen, "shown <steady clock in ns>"; nothing otherwise.
class QWidget;

namespace ui {

void reportWhenShown(QWidget& window);

}  // namespace ui
