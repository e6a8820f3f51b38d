#pragma once
// The application pictures: files in the Resources folder beside the
// executable, each reached by a fixed name as if it were a constant
// (app::sunset(), app::Bluffc(), app::radOn() ...). The first use of a name
// loads its file and keeps the picture for the rest of the run; a file that is
// missing or is no picture (a FIFO or a folder of that name too, which is
// never opened) gives a null pixmap and is looked for again at the next use.
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <functional>

// The one table of (name, file name). Five files have no extension (their
// format is known from their content) and two are named unlike their picture.
// The build reads this table too, to know which files the art generator makes:
// keep one entry per line in this exact form.
#define QUORVANE_PICTURES(X)                   \
  X(sunset, "sunset")                          \
  X(beach1, "beach1.jpg")                      \
  X(Bluff, "Bluff.jpg")                        \
  X(Cherry, "Cherry.jpg")                      \
  X(Beach3, "Beach3.jpg")                      \
  X(Beach22, "Beach22.jpg")                    \
  X(Beach4, "Beach4.jpg")                      \
  X(Dune2, "Dune2.jpg")                        \
  X(Gray, "Gray.jpg")                          \
  X(Apple2, "Apple2")                          \
  X(White, "White.jpg")                        \
  X(Vantrel11, "Vantrel11.jpg")                \
  X(Vantrel13, "Vantrel13.jpg")                \
  X(Dune3, "Dune3.jpg")                        \
  X(beach1C, "beach1C.jpg")                    \
  X(Beach3c, "Beach3c.jpg")                    \
  X(Beach22c, "Beach22c.jpg")                  \
  X(Beach4c, "Beach4c.jpg")                    \
  X(Apple2c, "Apple2c.jpg")                    \
  X(Dune3c, "Dune3c.jpg")                      \
  X(Bluffc, "Bluffc.jpg")                      \
  X(Grayc, "Grayc.jpg")                        \
  X(Cherryc, "Cherryc.jpg")                    \
  X(Whitec, "Whitec.jpg")                      \
  X(sunsetc, "sunsetc.jpg")                    \
  X(Bluff_med, "Bluff_med.jpg")                \
  X(radOn, "radOn.jpg")                        \
  X(radOff, "radOff.jpg")                      \
  X(lighthouseTerms2, "lighthouseTerms2.jpg")  \
  X(Terminology, "Terminology.jpg")            \
  X(Fire, "Fire.jpg")                          \
  X(FireC, "FireC")                            \
  X(vocabulary, "vocabulary.jpg")              \
  X(breakers, "breakers")                      \
  X(BreakersC, "BreakersC")                    \
  X(VantrelNitec, "VantrelNitec.jpg")          \
  X(VantrelNite, "VantrelNite.jpg")            \
  X(back1, "back1.jpg")                        \
  X(Plasma, "Plasma.jpg")                      \
  X(Beach5, "Beach5.jpg")                      \
  X(Plasmac, "Plasmac.jpg")                    \
  X(bluec, "bluec.jpg")                        \
  X(Beach5c, "Beach5c.jpg")                    \
  X(QV2Zarvex, "QV2--Zarvex1.jpg")             \
  X(AboutQV2, "About-QV21.jpg")

namespace app {

// One accessor per picture, named as the picture.
#define QUORVANE_DECLARE_PICTURE(name, file) QPixmap name();
QUORVANE_PICTURES(QUORVANE_DECLARE_PICTURE)
#undef QUORVANE_DECLARE_PICTURE

// The picture of the given name (as in the table); null for an unknown name.
QPixmap picture(const QString& name);

// Starts reading the named pictures on worker threads, so that a window
// about to use them does not wait for their decoding; unknown names and
// pictures already read are passed over.
void readAhead(const QStringList& names);
// The same for the one picture whose name the function gives; the function
// runs on the worker thread too, so it must not touch the program's objects.
void readAhead(std::function<QString()> whichPicture);

// Lets the window builder load backdrops declared by picture name.
void installPictureLookup();

// Empties every slot, so the next use reads its file again. For tests only:
// the program itself never forgets a loaded picture.
void forgetPictures();

}  // namespace app
