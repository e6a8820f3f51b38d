#include "platform/Pictures.h"

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <future>
#include <optional>

#include "platform/RegularFiles.h"
#include "platform/Services.h"
#include "platform/WindowBuilder.h"

namespace app {

namespace {

enum PictureIndex {
#define QUORVANE_PICTURE_INDEX(name, file) index_##name,
  QUORVANE_PICTURES(QUORVANE_PICTURE_INDEX)
#undef QUORVANE_PICTURE_INDEX
  pictureCount
};

struct Entry {
  const char* name;
  const char* fileName;
};

constexpr Entry entries[pictureCount] = {
#define QUORVANE_PICTURE_ENTRY(name, file) {#name, file},
    QUORVANE_PICTURES(QUORVANE_PICTURE_ENTRY)
#undef QUORVANE_PICTURE_ENTRY
};

// A slot holds its picture once loaded. Kept as optionals so that no pixmap
// exists before the application object does.
std::optional<QPixmap> loadedSlots[pictureCount];
// Pictures being read on worker threads, each taken up by the first use of
// its picture. The worker finds the picture's name first, so the index (-1
// for no picture) is known before the picture is.
struct ReadingAhead {
  std::shared_future<int> index;
  std::future<QImage> image;
};
std::vector<ReadingAhead> readingAhead;

void forgetAtExit() { forgetPictures(); }

// The folder of the pictures, empty before the services are there.
QString picturesFolder() {
  const auto& files = platform::services().files;
  return files ? files->resources() : QString();
}

// The picture's file in that folder (safe on any thread); nothing without one.
QString pictureFile(const QString& folder, PictureIndex index) {
  if (folder.isEmpty()) return QString();
  return platform::child(folder, QString::fromLatin1(entries[index].fileName));
}

// The picture read ahead for that index, once read; nothing when none was.
// Readings that turned out to name no picture are dropped on the way.
std::optional<QImage> takeReadAhead(PictureIndex index) {
  for (auto it = readingAhead.begin(); it != readingAhead.end();) {
    const int i = it->index.get();
    if (i == index) {
      QImage image = it->image.get();
      readingAhead.erase(it);
      return image;
    }
    it = i < 0 ? readingAhead.erase(it) : it + 1;
  }
  return std::nullopt;
}

QPixmap use(PictureIndex index) {
  std::optional<QPixmap>& slot = loadedSlots[index];
  if (slot) return *slot;
  std::optional<QImage> image = takeReadAhead(index);
  if (!image) {
    const QString path = pictureFile(picturesFolder(), index);
    if (path.isEmpty()) return QPixmap();
    image = platform::readPicture(path);
  }
  QPixmap loaded = image->isNull() ? QPixmap() : QPixmap::fromImage(std::move(*image));
  if (loaded.isNull()) return loaded;  // not there yet: the next use looks again
  static const bool registered = (qAddPostRoutine(forgetAtExit), true);
  Q_UNUSED(registered);
  slot = loaded;
  return loaded;
}

std::optional<PictureIndex> indexOf(const QString& name) {
  static const QHash<QString, PictureIndex> byName = [] {
    QHash<QString, PictureIndex> h;
    for (int i = 0; i < pictureCount; ++i)
      h.insert(QString::fromLatin1(entries[i].name), PictureIndex(i));
    return h;
  }();
  const auto it = byName.constFind(name);
  if (it == byName.cend()) return std::nullopt;
  return it.value();
}

}  // namespace

#define QUORVANE_DEFINE_PICTURE(name, file) \
  QPixmap name() { return use(index_##name); }
QUORVANE_PICTURES(QUORVANE_DEFINE_PICTURE)
#undef QUORVANE_DEFINE_PICTURE

QPixmap picture(const QString& name) {
  const std::optional<PictureIndex> index = indexOf(name);
  return index ? use(*index) : QPixmap();
}

void readAhead(const QStringList& names) {
  for (const QString& name : names)
    if (const std::optional<PictureIndex> index = indexOf(name); index && !loadedSlots[*index])
      readAhead([name] { return name; });
}

void readAhead(std::function<QString()> whichPicture) {
  const QString folder = picturesFolder();
  if (folder.isEmpty()) return;
  auto named = std::make_shared<std::promise<int>>();
  ReadingAhead r;
  r.index = named->get_future().share();
  r.image = std::async(std::launch::async, [named, whichPicture = std::move(whichPicture), folder] {
    const std::optional<PictureIndex> index = indexOf(whichPicture());
    named->set_value(index ? int(*index) : -1);
    if (!index) return QImage();
    return platform::readPicture(pictureFile(folder, *index));
  });
  readingAhead.push_back(std::move(r));
}

void installPictureLookup() { platform::setPictureLookup(&picture); }

void forgetPictures() {
  readingAhead.clear();  // waits for their reading
  for (auto& slot : loadedSlots) slot.reset();
}

}  // namespace app
