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

}  // namespace uitest
