#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QTimer>

#include "net/bounds.h"

class QImageReader;

namespace ui {

// What a picture may be: a few bytes can describe a huge screen and many frames, and every
// frame is decoded at the screen's full size.
struct PictureBounds {
  int side = net::bounds::kAdvertSide;
  int frames = net::bounds::kAdvertFrames;
  std::int64_t keptBytes = net::bounds::kAdvertCachedBytes;  // the frames kept decoded
};

// An animated picture played from the bytes of its file, as the banner shows it. Its frames
// are decoded once and kept, each in the fewest bytes that still hold it exactly (one byte a
// pixel for a frame of at most 256 colours, as GIF frames mostly are), while they fit a bound;
// past it they are decoded anew as they come. A frame shown for less than 20 ms is shown for
// 100 ms, as browsers do: a picture cannot keep the program busy drawing.
class Animation : public QObject {
  Q_OBJECT
 public:
  enum class State { NotRunning, Paused, Running };

  // `format` is the picture's format ("gif", "png"...); empty when it is to be guessed.
  Animation(const QByteArray& bytes, const QByteArray& format, const PictureBounds& bounds = {}, QObject* parent = nullptr);
  ~Animation() override;

  // False when the picture is past its bounds or not even a first frame can be read.
  bool isValid() const { return !current.isNull(); }
  // Whether every frame is kept decoded, rather than decoded again on each pass.
  bool keepsFrames() const { return keeping; }

  // Plays from the first frame: once, or as often as the picture says.
  void start();
  void setPaused(bool paused);
  State state() const { return state_; }

  // The frame on show.
  const QImage& currentImage() const { return current; }
  // Where it differs from the frame shown before it: all of it for the first.
  QRect changedRect() const { return currentChanged; }

 signals:
  void frameChanged();

 private:
  struct Frame {
    QImage image;
    int delayMs;
    QRect changed;
  };
  // Reads the next frame of the file into `current`; false past the last one.
  bool readNext();
  void rewind();
  void showNext();
  // Keeps `current` in its compact form, unless the bound is passed.
  void keep();

  QByteArray format;
  QBuffer buffer;
  std::unique_ptr<QImageReader> reader;
  std::int64_t keptLimit;
  std::int64_t keptSoFar = 0;
  bool keeping = true;
  // Every frame read once and kept: the passes after the first play from `frames`.
  bool complete = false;
  std::vector<Frame> frames;
  std::size_t index = 0;
  QImage current;
  int currentDelayMs = 0;
  QRect currentChanged;
  // The last frame as the decoder gave it, while frames are still read: what the next differs from.
  QImage lastRead;
  // Passes still to play after the one under way; -1 for ever.
  int loopsLeft = 0;
  bool firstPass = true;
  int firstPassFrames = 0;
  State state_ = State::NotRunning;
  QTimer timer;
};

// The smallest rectangle outside which `a` and `b` are the same; all of `b` when their sizes or
// formats differ.
QRect differingRect(const QImage& a, const QImage& b);

// `frame` in the fewest bytes that hold it exactly: a colour table of at most 256 colours, or
// the frame as it is.
QImage compactFrame(const QImage& frame);

}  // namespace ui
