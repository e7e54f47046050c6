#pragma once
// Checks every window test can run on its window: captions fit their controls with the font the
// machine really resolves, and every box and button has a name a screen reader can say.
class QWidget;

namespace uitest {

// Each QLabel, QAbstractButton (buttons, option buttons, check boxes) and QGroupBox of `window`:
// its caption, in the font the control actually gets, fits the room the style leaves for it,
// in width (height too for a label that wraps its words). Fails the running test, naming the
// control, its caption and the font.
void verifyCaptionsFit(QWidget* window);

// Each text box, list and button of `window` has an accessible name: its own, or its label's
// (a QLabel whose buddy it is); a button whose caption says nothing ("...") needs its own.
void verifyAccessibleNames(QWidget* window);

}  // namespace uitest
