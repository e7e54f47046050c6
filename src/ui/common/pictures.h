#pragma once
// The program's pictures and help texts, built into it from resources/.
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string_view>

namespace ui {

// A PNG picture, read as one. Qt's readers, left to guess, first ask every image plugin
// installed, loading each one with its libraries: a cost paid at startup for nothing.
QPixmap png(const QString& path);

// Every size of the program's icon, 16 to 256 pixels.
QIcon programIcon();

// The logo's road signs, 32 x 32 with a 16 x 16 variant: 0 traffic cone, 1 stop sign,
// 2 skidding-car warning, 3 traffic light, 4 no-entry sign.
inline constexpr int kRoadSigns = 5;
QIcon roadSign(int index);

// The 180 x 120 picture of the silver sports car in the About window's hidden panel.
QPixmap sportsCar();

// A help topic's fixed formatted text (HTML): "downloading" or "groups", in `language` (a code
// of core::kLanguages) or, where that page is missing, in English; without one, in the chosen
// language.
QString helpText(const char* topic, std::string_view language);
QString helpText(const char* topic);

}  // namespace ui
