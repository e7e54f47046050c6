/*
 * Plays an animated picture from the bytes of its file. A QImageReader over an in-memory buffer
 * decodes one frame at a time, and a single-shot timer, set to each frame's delay, steps to the
 * next frame and emits frameChanged. On the first pass each frame is compacted and kept while the
 * kept bytes stay within the bound. A pass that ends with all frames kept drops the reader and the
 * bytes, and later passes play from the kept list; past the bound, each pass rewinds the reader
 * and decodes again.
 */
#include "ui/banner/animation.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace ui {

namespace {

constexpr int kShortestDelayMs = 20;
constexpr int kDelayInPlaceMs = 100;

}  // namespace

QImage compactFrame(const QImage& frame) {
  // A null frame, or one already at one byte a pixel, comes back as it is.
  if (frame.isNull() || frame.format() == QImage::Format_Indexed8) return frame;
  const QImage pixels = frame.convertToFormat(QImage::Format_ARGB32);
  QImage indexed(pixels.size(), QImage::Format_Indexed8);
  if (indexed.isNull()) return frame;
  QList<QRgb> table;
  std::unordered_map<QRgb, uchar> indexOf;
  // Neighbours mostly share a colour: the table is asked only when it changes, the first pixel
  // included.
  QRgb last = ~pixels.pixel(0, 0);
  uchar lastIndex = 0;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    uchar* out = indexed.scanLine(y);
    for (int x = 0; x < pixels.width(); ++x) {
      if (line[x] != last) {
        // A colour met for the first time takes the next index, so red, blue, red gives the table
        // red, blue and the indices 0, 1, 0.
        const auto [entry, added] = indexOf.try_emplace(line[x], static_cast<uchar>(table.size()));
        if (added) {
          // A 257th colour would need index 256, which a uchar cannot hold, so the frame comes
          // back unchanged: exact, but not compacted.
          if (table.size() == 256) return frame;
          table.push_back(line[x]);
        }
        last = line[x];
        lastIndex = entry->second;
      }
      out[x] = lastIndex;
    }
  }
  indexed.setColorTable(table);
  return indexed;
}

QRect differingRect(const QImage& a, const QImage& b) {
  // Lines are compared as raw bytes, four per pixel, which holds only for 32-bit frames of one
  // size and format.
  if (a.size() != b.size() || a.format() != b.format() || a.depth() != 32) return b.rect();
  const auto lineBytes = static_cast<std::size_t>(b.width()) * 4;
  auto sameLine = [&](int y) { return std::memcmp(a.constScanLine(y), b.constScanLine(y), lineBytes) == 0; };
  int top = 0, bottom = b.height() - 1;
  while (top <= bottom && sameLine(top)) ++top;
  // No line differs: an empty rectangle.
  if (top > bottom) return {};
  while (sameLine(bottom)) --bottom;
  // The bottom loop above needs no bound, since the line at top differs. Left and right start past
  // either edge, so the first differing pixel on each side sets them.
  int left = b.width(), right = -1;
  for (int y = top; y <= bottom; ++y) {
    const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    // Each line is searched only left of the leftmost difference found so far, and by the next
    // loop only right of the rightmost. For 10-pixel frames that differ at (3, 4) and (7, 6)
    // alone, the result spans (3, 4) to (7, 6), 5 by 3 pixels.
    for (int x = 0; x < left; ++x) {
      if (lineA[x] != lineB[x]) {
        left = x;
        break;
      }
    }
    for (int x = b.width() - 1; x > right; --x) {
      if (lineA[x] != lineB[x]) {
        right = x;
        break;
      }
    }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

Animation::Animation(const QByteArray& bytes, const QByteArray& format, const PictureBounds& bounds, QObject* parent)
    : QObject(parent), format(format), keptLimit(bounds.keptBytes) {
  buffer.setData(bytes);
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, this, &Animation::showNext);
  rewind();
  const QSize size = reader->size();
  const int frameCount = reader->imageCount();
  // A picture past its bounds returns before any frame is decoded, so current stays null and
  // isValid is false.
  if (!size.isValid() || size.width() > bounds.side || size.height() > bounds.side || frameCount > bounds.frames) {
    return;
  }
  // Even one byte a pixel, every frame of this picture would not fit: decode as it comes.
  if (std::int64_t{size.width()} * size.height() * std::max(frameCount, 1) > keptLimit) keeping = false;
  if (readNext() && keeping) keep();
}

Animation::~Animation() = default;

void Animation::rewind() {
  reader.reset();
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  reader = std::make_unique<QImageReader>(&buffer, format);
  reader->setAutoDetectImageFormat(format.isEmpty());
}

bool Animation::readNext() {
  QImage image = reader->read();
  if (image.isNull()) return false;
  currentChanged = lastRead.isNull() ? image.rect() : differingRect(lastRead, image);
  lastRead = image;
  current = std::move(image);
  if (firstPass) ++firstPassFrames;
  const int delay = reader->nextImageDelay();
  // A delay of 10 ms, 0 or -1 becomes 100 ms; 20 ms and more stay as given.
  currentDelayMs = delay < kShortestDelayMs ? kDelayInPlaceMs : delay;
  return true;
}

void Animation::keep() {
  current = compactFrame(current);
  keptSoFar += current.sizeInBytes();
  if (keptSoFar > keptLimit) {
    // Frames of many colours: past the bound after all.
    keeping = false;
    frames.clear();
    frames.shrink_to_fit();
    return;
  }
  frames.push_back({current, currentDelayMs, currentChanged});
}

void Animation::start() {
  if (state_ != State::NotRunning || !isValid()) return;
  state_ = State::Running;
  emit frameChanged();
  timer.start(currentDelayMs);
}

void Animation::setPaused(bool paused) {
  if (state_ == State::NotRunning) return;
  if (paused) {
    timer.stop();
    state_ = State::Paused;
  } else if (state_ == State::Paused) {
    state_ = State::Running;
    // Resuming waits the frame's whole delay again, not what was left of it.
    timer.start(currentDelayMs);
  }
}

void Animation::showNext() {
  bool more;
  if (complete) {
    more = ++index < frames.size();
  } else {
    more = readNext();
    if (more && keeping) keep();
  }
  if (!more) {
    if (firstPass) {
      firstPass = false;
      // As the picture says: -1 for ever, else so many passes more.
      loopsLeft = reader->loopCount();
      // A still picture is drawn once, however often it asks to be played.
      if (firstPassFrames <= 1) loopsLeft = 0;
      // Only a pass that ended with every frame still kept switches to the kept list. The first
      // frame's changed area, which was the whole picture when it was read, is then measured
      // against the last frame; that kept frame is indexed, so it is converted back to the
      // decoder's format for the comparison.
      if (keeping && !frames.empty()) {
        complete = true;
        // From the last frame back to the first, on every pass from here.
        frames.front().changed =
            differingRect(lastRead, frames.front().image.convertToFormat(lastRead.format()));
        // The decoder holds whole frames of its own; the kept ones are all that is needed now.
        reader.reset();
        buffer.close();
        buffer.setData(QByteArray());
        lastRead = QImage();
      }
    }
    if (loopsLeft == 0) {
      state_ = State::NotRunning;
      return;
    }
    // Take a loop count of 2 on a 3-frame picture: 2 after the first pass, 1 after the second, 0
    // after the third, which then stops on its last frame. -1 is never counted down.
    if (loopsLeft > 0) --loopsLeft;
    if (complete) {
      index = 0;
    } else {
      rewind();
      if (!readNext()) {
        state_ = State::NotRunning;
        return;
      }
    }
  }
  if (complete) {
    current = frames[index].image;
    currentDelayMs = frames[index].delayMs;
    currentChanged = frames[index].changed;
  }
  emit frameChanged();
  timer.start(currentDelayMs);
}

}  // namespace ui
