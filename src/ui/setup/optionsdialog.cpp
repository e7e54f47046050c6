/*
 * Holds the program-wide network settings and the Options dialog that edits them. One
 * core::Options instance, built on first use, is what activeOptions hands out; applyStoredOptions
 * fills it from storage and sets Qt's application-wide proxy to match. The dialog opens on the
 * stored values and rechecks the proxy frame's visibility on every radio click. On OK it checks
 * with core::checkOptions, stores with core::saveOptions and only then calls applyStoredOptions,
 * so what is in force is what was read back.
 */
#include "ui/setup/optionsdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QRadioButton>

#include "core/options.h"
#include "core/text.h"
#include "ui/common/controls.h"
#include "ui/common/look.h"
#include "ui/common/messages.h"

namespace ui {

namespace {

QGroupBox* frame(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(name);
  // The style draws the frame a shade darker than the window colour: on black it would vanish.
  QPalette edge = box->palette();
  edge.setColor(QPalette::Window, kSilver);
  box->setPalette(edge);
  return box;
}

QRadioButton* optionButton(QWidget* parent, const char* name, const QString& caption) {
  auto* option = new QRadioButton(caption, parent);
  option->setObjectName(name);
  // A white circle with a black dot, as the system draws it, instead of black on black.
  QPalette circle = option->palette();
  circle.setColor(QPalette::Base, Qt::white);
  circle.setColor(QPalette::Text, Qt::black);
  circle.setColor(QPalette::Window, kSilver);
  option->setPalette(circle);
  return option;
}

// A function-local static gives one instance for the program, and references from activeOptions
// stay valid because later reads assign into it rather than replace it.
core::Options& options() {
  static core::Options inForce;
  return inForce;
}

}  // namespace

const core::Options& activeOptions() { return options(); }

void applyStoredOptions() {
  // Assigned before any proxy call, so activeOptions gives the new time-outs even when the System
  // branch returns early.
  options() = core::loadOptions();
  const core::Options& now = options();
  if (now.mode == core::Options::System) {
    // Clears an application proxy set by an earlier call, so the system configuration turned on
    // next is what decides.
    QNetworkProxy::setApplicationProxy(QNetworkProxy());
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    return;
  }
  // Turned off so that a System mode put in force earlier stops applying.
  QNetworkProxyFactory::setUseSystemConfiguration(false);
  const QString host = QString::fromStdString(now.proxyAddress).trimmed();
  const QString port = QString::fromStdString(now.proxyPort).trimmed();
  // Only a Proxy mode whose stored address and port pass checkOptions gets an HTTP proxy; Direct,
  // and a Proxy entry that fails the check, both connect without a proxy.
  if (now.mode == core::Options::Proxy &&
      core::checkOptions(now.mode, now.proxyAddress, now.proxyPort, " 60", " 60") == core::OptionsFault::None) {
    QString bare = host;
    // An address stored in brackets, such as [::1], reaches QNetworkProxy as ::1.
    if (bare.startsWith('[') && bare.endsWith(']')) bare = bare.mid(1, bare.size() - 2);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, bare, port.toUShort()));
  } else {
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
  }
}

OptionsDialog::OptionsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("settings");
  setWindowTitle(tr("Options"));
  createControls();
  connectEvents();
  showStored();
  // Without a parent, the dialog is not centred on anything.
  if (parent) centreOn(this, *parent);
}

void OptionsDialog::createControls() {
  setClientSize(this, 4680, 4050);

  warningLabel = whiteLabel(this, "Label3", tr("WARNING : These settings are for advanced users only!"));
  warningLabel->setWordWrap(true);
  place(warningLabel, 120, 120, 4440, 390);

  proxyFrame = frame(this, "Frame1", tr("Proxy Server"));
  place(proxyFrame, 120, 570, 4440, 1875);
#ifdef _WIN32
  // The & marks the Alt shortcut letter, so Alt+U, Alt+D and Alt+P select the three options.
  systemProxyOption = optionButton(proxyFrame, "Option1", tr("&Use settings from Microsoft Internet Explorer"));
#else
  systemProxyOption = optionButton(proxyFrame, "Option1", tr("&Use the system's proxy settings"));
#endif
  place(systemProxyOption, 120, 240, 4260, 255);
  systemProxyOption->setChecked(true);
  directOption = optionButton(proxyFrame, "Option2", tr("&Direct Connection to the Internet"));
  place(directOption, 120, 510, 4260, 255);
  proxyOption = optionButton(proxyFrame, "Option3", tr("Use &Proxy Server"));
  place(proxyOption, 120, 780, 4260, 255);

  proxyServerFrame = frame(proxyFrame, "Frame2", QString());
  place(proxyServerFrame, 120, 1050, 4200, 735);
  addressLabel = whiteLabel(proxyServerFrame, "Label1", tr("Server &Address :"));
  place(addressLabel, 120, 150, 1440, 255);
  addressBox = textBox(proxyServerFrame, "Text1");
  place(addressBox, 1560, 120, 2520, 285);
  portLabel = whiteLabel(proxyServerFrame, "Label2", tr("P&ort :"));
  place(portLabel, 120, 450, 1440, 255);
  portBox = textBox(proxyServerFrame, "Text2");
  place(portBox, 1560, 420, 960, 285);
  // A label's shortcut moves the focus to its buddy, so Alt+A and Alt+O go to the address and port
  // boxes.
  addressLabel->setBuddy(addressBox);
  portLabel->setBuddy(portBox);
  // Stays hidden until showStored or a click on Use Proxy Server shows it.
  proxyServerFrame->hide();

  timeoutFrame = frame(this, "Frame3", tr("Request Timeout"));
  place(timeoutFrame, 120, 2520, 4440, 975);
  screenshotTimeoutLabel = whiteLabel(timeoutFrame, "Label4", tr("&Screen Shot : "));
  place(screenshotTimeoutLabel, 120, 300, 2040, 255);
  screenshotTimeoutBox = textBox(timeoutFrame, "Text4");
  // showStored, which runs right after this in the constructor, replaces these defaults.
  screenshotTimeoutBox->setText("60");
  place(screenshotTimeoutBox, 2160, 270, 960, 285);
  downloadTimeoutLabel = whiteLabel(timeoutFrame, "Label5", tr("Do&wnloading Cars : "));
  place(downloadTimeoutLabel, 120, 630, 2040, 255);
  downloadTimeoutBox = textBox(timeoutFrame, "Text5");
  downloadTimeoutBox->setText("120");
  place(downloadTimeoutBox, 2160, 600, 960, 285);
  screenshotTimeoutLabel->setBuddy(screenshotTimeoutBox);
  downloadTimeoutLabel->setBuddy(downloadTimeoutBox);
  // The unit the boxes take.
  screenshotUnitLabel = whiteLabel(timeoutFrame, "Label6", tr("seconds"));
  place(screenshotUnitLabel, 3240, 300, 1080, 255);
  downloadUnitLabel = whiteLabel(timeoutFrame, "Label7", tr("seconds"));
  place(downloadUnitLabel, 3240, 630, 1080, 255);

  okButton = commandButton(this, "cmdOK", tr("OK"));
  okButton->setDefault(true);  // Enter in a box saves
  place(okButton, 2280, 3600, 1080, 345);
  cancelButton = commandButton(this, "cmdCancel", tr("Cancel"));
  place(cancelButton, 3480, 3600, 1080, 345);
}

void OptionsDialog::showStored() {
  const core::Options stored = core::loadOptions();
  QRadioButton* options[] = {systemProxyOption, directOption, proxyOption};
  // The three buttons stand for stored modes 1, 2 and 3, the same numbers save stores.
  options[stored.mode - 1]->setChecked(true);
  proxyServerFrame->setVisible(stored.mode == core::Options::Proxy);
  addressBox->setText(QString::fromStdString(stored.proxyAddress));
  portBox->setText(QString::fromStdString(stored.proxyPort));
  screenshotTimeoutBox->setText(QString::number(stored.screenTimeout));
  downloadTimeoutBox->setText(QString::number(stored.downloadTimeout));
}

void OptionsDialog::connectEvents() {
  // All three buttons share one slot, because visibility depends only on whether proxyOption is
  // checked after the click.
  for (QRadioButton* option : {systemProxyOption, directOption, proxyOption})
    connect(option, &QRadioButton::clicked, this, &OptionsDialog::followProxyOption);
  connect(okButton, &QPushButton::clicked, this, &OptionsDialog::save);
  // Cancel and the title bar's close both reject, leaving storage and the settings in force as
  // they were.
  connect(cancelButton, &QPushButton::clicked, this, &OptionsDialog::reject);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
  // Keys that pressFocusedButton takes end there; others get QDialog's handling, where Escape
  // rejects the dialog.
  if (!pressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

void OptionsDialog::followProxyOption() { proxyServerFrame->setVisible(proxyOption->isChecked()); }

void OptionsDialog::save() {
  // Modes 1 to 3 follow the radio buttons' order; with none checked, mode stays 0 and goes to
  // checkOptions as it is.
  std::int16_t mode = 0;
  if (systemProxyOption->isChecked()) {
    mode = 1;
  } else if (directOption->isChecked()) {
    mode = 2;
  } else if (proxyOption->isChecked()) {
    mode = 3;
  }
  const std::string address = addressBox->text().toStdString();
  const std::string port = portBox->text().toStdString();
  const std::string screenShot = screenshotTimeoutBox->text().toStdString();
  const std::string download = downloadTimeoutBox->text().toStdString();
  switch (core::checkOptions(mode, address, port, screenShot, download)) {
    case core::OptionsFault::None:
      break;
    // Letters or a number out of range: the player is told the same, what the boxes take.
    case core::OptionsFault::NotANumber:
    case core::OptionsFault::TimeoutRange:
      showMessage(this, messages::text(messages::kOptionsTimeoutRange));
      return;
    case core::OptionsFault::ProxyAddress:
      showMessage(this, messages::text(messages::kOptionsProxyAddress));
      return;
    case core::OptionsFault::ProxyPort:
      showMessage(this, messages::text(messages::kOptionsProxyPort));
      return;
  }
  // Reached only when checkOptions found no fault.
  if (!core::saveOptions(mode, address, port, screenShot, download)) {
    // The dialog stays, so that OK can be pressed again once the cause is gone.
    showMessage(this, messages::text(messages::kOptionsNotSaved));
    return;
  }
  // Puts the saved settings in force before closing by reading them back from storage.
  applyStoredOptions();
  accept();
}


}  // namespace ui
