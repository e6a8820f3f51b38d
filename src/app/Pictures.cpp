#include "app/Pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <future>
#include <optional>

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
// Pictures being read on a worker thread, taken up by their first use.
std::future<QImage> pendingSlots[pictureCount];
// Pictures being read whose name a worker thread finds first: the index
// (-1 for no picture) is known before the picture is.
struct Unplaced {
  std::shared_future<int> index;
  std::future<QImage> image;
};
std::vector<Unplaced> unplaced;

void forgetAtExit() { forgetPictures(); }

// Safe on any thread.
QImage readPicture(const QString& path) {
  // Read through our own file: given a name, QImageReader would also try the
  // name with picture extensions appended ("FireC" would find "FireC.jpg").
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QImage();
  QImageReader reader(&file);
  // Some files carry no extension: the format always comes from the content.
  reader.setDecideFormatFromContent(true);
  return reader.read();
}

// The picture's file, or nothing before the services are there.
QString pictureFile(PictureIndex index) {
  const auto& files = platform::services().files;
  if (!files) return QString();
  const QString folder = files->resources();
  if (folder.isEmpty()) return QString();
  return platform::child(folder, QString::fromLatin1(entries[index].fileName));
}

// Puts the pictures read ahead by name into their slots, once their names
// are known.
void placeUnplaced() {
  for (Unplaced& u : unplaced) {
    const int i = u.index.get();
    if (i >= 0 && !loadedSlots[i] && !pendingSlots[i].valid()) pendingSlots[i] = std::move(u.image);
  }
  unplaced.clear();
}

QPixmap use(PictureIndex index) {
  std::optional<QPixmap>& slot = loadedSlots[index];
  if (slot) return *slot;
  if (!unplaced.empty()) placeUnplaced();
  QImage image;
  if (pendingSlots[index].valid()) {
    image = pendingSlots[index].get();
  } else {
    const QString path = pictureFile(index);
    if (path.isEmpty()) return QPixmap();
    image = readPicture(path);
  }
  QPixmap loaded = image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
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
  for (const QString& name : names) {
    const std::optional<PictureIndex> index = indexOf(name);
    if (!index || loadedSlots[*index] || pendingSlots[*index].valid()) continue;
    const QString path = pictureFile(*index);
    if (!path.isEmpty()) pendingSlots[*index] = std::async(std::launch::async, readPicture, path);
  }
}

void readAhead(std::function<QString()> whichPicture) {
  const auto& files = platform::services().files;
  const QString folder = files ? files->resources() : QString();
  if (folder.isEmpty()) return;
  auto named = std::make_shared<std::promise<int>>();
  Unplaced u;
  u.index = named->get_future().share();
  u.image = std::async(std::launch::async, [named, whichPicture = std::move(whichPicture), folder] {
    const std::optional<PictureIndex> index = indexOf(whichPicture());
    named->set_value(index ? int(*index) : -1);
    if (!index) return QImage();
    return readPicture(platform::child(folder, QString::fromLatin1(entries[*index].fileName)));
  });
  unplaced.push_back(std::move(u));
}

void installPictureLookup() { platform::setPictureLookup(&picture); }

void forgetPictures() {
  unplaced.clear();  // waits for their reading
  for (auto& pending : pendingSlots)
    if (pending.valid()) pending.wait();
  for (auto& pending : pendingSlots) pending = {};
  for (auto& slot : loadedSlots) slot.reset();
}

}  // namespace app
