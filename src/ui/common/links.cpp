#include "ui/common/links.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>

#include "platform/process.h"
#include "ui/common/messages.h"

namespace ui {

namespace {

using namespace std::chrono_literals;

// How long an opener is followed: one that waits for the browser it started has taken the
// address, and is not followed for hours.
constexpr auto kFollowed = 30s;

// What failed, in the opener's own terms.
QString failureText(const platform::AddressOpening& opening) {
#ifdef _WIN32
  constexpr int kNoAssociation = 31, kAssociationIncomplete = 27;  // SE_ERR_NOASSOC, SE_ERR_ASSOCINCOMPLETE
  if (opening.code() == kNoAssociation || opening.code() == kAssociationIncomplete) return messages::text(messages::kNoProgramForLink);
#else
  using Failure = platform::AddressOpening::Failure;
  if (opening.failure() == Failure::OpenerMissing) return messages::text(messages::kLinkOpenerMissing);
  if (opening.failure() == Failure::OpenerNotStarted) return messages::text(messages::kLinkOpenerNotStarted);
  constexpr int kNoTool = 3;  // xdg-open: "a required tool could not be found"
  if (opening.code() == kNoTool) return messages::text(messages::kNoProgramForLink);
#endif
  return messages::text(messages::kLinkOpenerFailed).arg(opening.code());
}

void reportFailure(QWidget* parent, const std::string& address, const QString& failure) {
  QMessageBox box(QMessageBox::Warning, "Pitwright",
                  messages::text(messages::kLinkNotOpened).arg(QString::fromStdString(address), failure), QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

// Follows one opener until it has ended, told by the opening on the window's thread; gives up
// after kFollowed.
class Follower : public QObject {
 public:
  Follower(QWidget* owner, std::string address, std::unique_ptr<platform::AddressOpening> opening)
      : owner(owner), address(std::move(address)), opening(std::move(opening)) {
    QTimer::singleShot(kFollowed, this, &QObject::deleteLater);
    this->opening->whenEnded([this] { QMetaObject::invokeMethod(this, &Follower::ended, Qt::QueuedConnection); });
  }
  ~Follower() override { opening->whenEnded({}); }

 private:
  void ended() {
    deleteLater();
    if (opening->outcome() == platform::AddressOpening::Outcome::Failed) {
      reportFailure(owner, address, failureText(*opening));
    }
  }

  QPointer<QWidget> owner;
  std::string address;
  std::unique_ptr<platform::AddressOpening> opening;
};

}  // namespace

void openLink(QWidget* parent, const std::string& address) {
  auto opening = platform::openAddressFollowed(address);
  if (opening->outcome() == platform::AddressOpening::Outcome::Failed) {
    // Shown once the click that asked for it has ended.
    QTimer::singleShot(0, parent, [parent, address, failure = failureText(*opening)] {
      reportFailure(parent, address, failure);
    });
    return;
  }
  new Follower(parent, address, std::move(opening));
}

}  // namespace ui
