#pragma once
// Answering the modal windows a test's action opens. Message boxes and questions are answered
// in their place, without a window; other windows (the error window, dialogs) are answered by
// a handler that runs inside the window's own event loop, finds it, acts on it and closes it.
#include <functional>
#include <memory>

#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "ui/common/controls.h"

namespace uitest {

// Runs `act` on the next modal window that becomes active (within a few seconds). The returned
// counter reaches 1 when it ran; a test checks it to be sure the window appeared. Waiting stops
// when the test lets go of the counter.
std::shared_ptr<int> answerNextModal(std::function<void(QWidget*)> act);

// Presses the error window's OK after recording its text into `text`.
std::shared_ptr<int> acknowledgeError(QString* text);

// Answers every message box and question of the program that comes while the test holds the
// returned list, recording their texts in order: with `answer` where the box offers it,
// otherwise with its OK. No box is shown meanwhile; once the test lets go, they show again.
std::shared_ptr<QStringList> answerMessageBoxes(QMessageBox::StandardButton answer = QMessageBox::Ok);
// The same, recording the whole of each question: caption, text, buttons and the preset one.
std::shared_ptr<QList<ui::Question>> answerQuestions(QMessageBox::StandardButton answer = QMessageBox::Ok);

// From now on a message box or question that comes while nothing of the test's would answer it
// (neither of the above held, no answerNextModal waiting) fails the test at once and is
// answered as Escape answers it, the modal windows under it closed, instead of waiting for ever.
void failOnUnexpectedQuestions();

// Clicks the button captioned `caption` in the window.
void clickButton(QWidget* window, const QString& caption);

}  // namespace uitest
