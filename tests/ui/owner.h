#pragma once
// The window a dialog given its data opens over, for tests that need no main window: shown away
// from the middle of the screen, where the main window may stand.
#include <QString>
#include <QTest>
#include <QWidget>

namespace uitest {

struct Owner : QWidget {
  Owner() {
    resize(476, 287);
    show();
    move(10, 20);
  }
};

// Empty when the middle of `dialog` is the middle of `owner`'s frame, give or take the rounding
// of a frame; otherwise where each stands.
inline QString offCentre(const QWidget& dialog, const QWidget& owner) {
  const QPoint middle = dialog.frameGeometry().center();
  const QPoint expected = owner.frameGeometry().center();
  if ((middle - expected).manhattanLength() <= 2) return {};
  return QString("%1,%2 not %3,%4").arg(middle.x()).arg(middle.y()).arg(expected.x()).arg(expected.y());
}

// Opens a `Dialog` given `data` over an owner and tells where it stands, as offCentre does.
template <class Dialog, class... Data>
QString offCentreOfItsOwner(const Data&... data) {
  Owner owner;
  if (!QTest::qWaitForWindowExposed(&owner)) return "the owner was never shown";
  Dialog dialog(data..., &owner);
  return offCentre(dialog, owner);
}

}  // namespace uitest
