#pragma once
// Small pictures a test site serves as screenshots.
#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace uitest {

// A 2 x 1 GIF: one red and one blue pixel.
inline const QByteArray kGif = QByteArray::fromHex(
    "4749463839610200010091000"
    "0ff00000000ff0000000000002c0000000002000100000202440a003b");

// A 4 x 3 green PNG.
inline QByteArray png() {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::green);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A GIF of a `width` x `height` screen with `frames` frames of one pixel each: a few bytes per
// frame that a reader decoding every frame at the screen's size turns into megabytes.
inline QByteArray gifBomb(int width, int height, int frames) {
  auto le16 = [](int value) { return QByteArray(1, char(value & 0xff)) + QByteArray(1, char((value >> 8) & 0xff)); };
  QByteArray gif = "GIF89a" + le16(width) + le16(height) + QByteArray::fromHex("800000" "000000ffffff");
  gif += QByteArray::fromHex("21ff0b") + "NETSCAPE2.0" + QByteArray::fromHex("03010000" "00");
  for (int i = 0; i < frames; ++i) {
    gif += QByteArray::fromHex("21f90400010000" "00");           // 10 ms per frame
    gif += QByteArray::fromHex("2c") + le16(i % width) + le16(0) + le16(1) + le16(1) + QByteArray(1, '\0');
    gif += QByteArray::fromHex("0202440100");                     // one pixel of colour 0
  }
  return gif + QByteArray::fromHex("3b");
}

}  // namespace uitest
