#pragma once
// Answering the modal windows a test's action opens: the handler runs inside the window's own
// event loop, finds the window, acts on it and closes it.
#include <functional>
#include <memory>

#include <QString>
#include <QWidget>

namespace uitest {

// Runs `act` on the next modal window that becomes active (within a few seconds). The returned
// counter reaches 1 when it ran; a test checks it to be sure the window appeared. Waiting stops
// when the test lets go of the counter.
std::shared_ptr<int> answerNextModal(std::function<void(QWidget*)> act);

// Presses the error window's OK after recording its text into `text`.
std::shared_ptr<int> acknowledgeError(QString* text);

// Clicks the button captioned `caption` in the window.
void clickButton(QWidget* window, const QString& caption);

}  // namespace uitest
