/*
 * Holds the program-wide network settings and the dialog that edits them. One core::Options
 * instance, built on first use, is what activeOptions hands out; applyStoredOptions overwrites it
 * from storage and sets Qt's application-wide proxy to match. The dialog fills its controls from
 * storage when opened. On OK it checks the typed values with core::checkOptions, stores them with
 * core::saveOptions and only then calls applyStoredOptions, so the values in force are the ones
 * read back from storage.
 */
#include "ui/settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPushButton>
#include <QRadioButton>

#include "core/options.h"
#include "core/text.h"
#include "ui/controls.h"
#include "ui/look.h"
#include "ui/main.h"
#include "ui/messages.h"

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

settings::settings(main& program)
    : QDialog(&program, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("settings");
  setWindowTitle("Options");
  createControls();
  connectEvents();
  // After createControls, so the stored values replace the defaults it put in the boxes and radio
  // buttons.
  showStored();
  centreOn(this, program);
}

void settings::createControls() {
  setClientSize(this, 4680, 4050);

  Label3 = whiteLabel(this, "Label3", "WARNING : These settings are for advanced users only!");
  Label3->setWordWrap(true);
  place(Label3, 120, 120, 4440, 390);

  Frame1 = frame(this, "Frame1", "Proxy Server");
  place(Frame1, 120, 570, 4440, 1875);
#ifdef _WIN32
  Option1 = optionButton(Frame1, "Option1", "Use settings from Microsoft Internet Explorer");
#else
  Option1 = optionButton(Frame1, "Option1", "Use the system's proxy settings");
#endif
  place(Option1, 120, 240, 4260, 255);
  Option1->setChecked(true);
  Option2 = optionButton(Frame1, "Option2", "Direct Connection to the Internet");
  place(Option2, 120, 510, 4260, 255);
  Option3 = optionButton(Frame1, "Option3", "Use Proxy Server");
  place(Option3, 120, 780, 4260, 255);

  Frame2 = frame(Frame1, "Frame2", QString());
  place(Frame2, 120, 1050, 4200, 735);
  Label1 = whiteLabel(Frame2, "Label1", "Server Address");
  place(Label1, 120, 150, 1440, 255);
  Text1 = textBox(Frame2, "Text1");
  place(Text1, 1560, 120, 2520, 285);
  Label2 = whiteLabel(Frame2, "Label2", "Port");
  place(Label2, 120, 450, 1440, 255);
  Text2 = textBox(Frame2, "Text2");
  place(Text2, 1560, 420, 960, 285);
  Frame2->hide();

  Frame3 = frame(this, "Frame3", "Request Timeout");
  place(Frame3, 120, 2520, 4440, 975);
  Label4 = whiteLabel(Frame3, "Label4", "Screen Shot : ");
  place(Label4, 120, 300, 2040, 255);
  Text4 = textBox(Frame3, "Text4");
  Text4->setText("60");
  place(Text4, 2160, 270, 960, 285);
  Label5 = whiteLabel(Frame3, "Label5", "Downloading Cars : ");
  place(Label5, 120, 630, 2040, 255);
  Text5 = textBox(Frame3, "Text5");
  Text5->setText("120");
  place(Text5, 2160, 600, 960, 285);

  cmdOK = commandButton(this, "cmdOK", "OK");
  place(cmdOK, 2280, 3600, 1080, 345);
  cmdCancel = commandButton(this, "cmdCancel", "Cancel");
  place(cmdCancel, 3480, 3600, 1080, 345);
}

void settings::showStored() {
  const core::Options stored = core::loadOptions();
  QRadioButton* options[] = {Option1, Option2, Option3};
  // Option1, Option2 and Option3 stand for stored modes 1, 2 and 3, the same numbers cmdOK_Click
  // stores.
  options[stored.mode - 1]->setChecked(true);
  // The address and port are filled in even while hidden, so switching to Proxy shows the stored
  // ones.
  Frame2->setVisible(stored.mode == core::Options::Proxy);
  Text1->setText(QString::fromStdString(stored.proxyAddress));
  Text2->setText(QString::fromStdString(stored.proxyPort));
  Text4->setText(QString::number(stored.screenTimeout));
  Text5->setText(QString::number(stored.downloadTimeout));
}

void settings::connectEvents() {
  connect(Option1, &QRadioButton::clicked, this, &settings::Option1_Click);
  connect(Option2, &QRadioButton::clicked, this, &settings::Option2_Click);
  connect(Option3, &QRadioButton::clicked, this, &settings::Option3_Click);
  connect(cmdOK, &QPushButton::clicked, this, &settings::cmdOK_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &settings::cmdCancel_Click);
}

void settings::keyPressEvent(QKeyEvent* event) {
  // Keys that pressFocusedButton takes end there; others get QDialog's handling, where Escape
  // rejects the dialog.
  if (!pressFocusedButton(this, event)) QDialog::keyPressEvent(event);
}

void settings::Option1_Click() { Frame2->hide(); }

void settings::Option2_Click() { Frame2->hide(); }

// A click always checks a radio button, so clicking Use Proxy Server always shows the address and
// port.
void settings::Option3_Click() { Frame2->setVisible(Option3->isChecked()); }

void settings::cmdOK_Click() {
  // Modes 1 to 3 follow the radio buttons' order; with none checked, mode stays 0 and goes to
  // checkOptions as it is.
  std::int16_t mode = 0;
  if (Option1->isChecked()) {
    mode = 1;
  } else if (Option2->isChecked()) {
    mode = 2;
  } else if (Option3->isChecked()) {
    mode = 3;
  }
  const std::string address = Text1->text().toStdString();
  const std::string port = Text2->text().toStdString();
  const std::string screenShot = Text4->text().toStdString();
  const std::string download = Text5->text().toStdString();
  // Each fault shows its message and returns with the dialog open and nothing saved; NotANumber
  // shows only the word Error.
  switch (core::checkOptions(mode, address, port, screenShot, download)) {
    case core::OptionsFault::None:
      break;
    case core::OptionsFault::NotANumber:
      MsgBox(this, "Error");
      return;
    case core::OptionsFault::TimeoutRange:
      MsgBox(this, messages::kOptionsTimeoutRange);
      return;
    case core::OptionsFault::ProxyAddress:
      MsgBox(this, messages::kOptionsProxyAddress);
      return;
    case core::OptionsFault::ProxyPort:
      MsgBox(this, messages::kOptionsProxyPort);
      return;
  }
  if (!core::saveOptions(mode, address, port, screenShot, download)) {
    // The dialog stays, so that OK can be pressed again once the cause is gone.
    MsgBox(this, messages::kOptionsNotSaved);
    return;
  }
  // Puts the saved settings in force before closing by reading them back from storage.
  applyStoredOptions();
  accept();
}

// Closes with Rejected, leaving storage and the settings in force as they were.
void settings::cmdCancel_Click() { reject(); }

}  // namespace ui
