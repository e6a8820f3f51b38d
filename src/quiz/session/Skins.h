#pragma once
// The quiz window's skins: for each skin name the window's backdrop picture,
// the question canvas' picture, the label colour scheme and the picture
// painted over the whole window; and the labels that the colour schemes
// recolour. Pictures are named application pictures.
#include <QColor>
#include <QString>
#include <span>

namespace quiz {

enum class LabelScheme { White, Black, Mix, Gray };

struct Skin {
  QString name;
  QString windowPicture;   // the window's backdrop
  QString canvasPicture;   // the question canvas' backdrop (stretched at each resize)
  LabelScheme scheme;
  QString paintedPicture;  // stretched over the whole window at every paint
};

// The 18 skins in the order of the table of contents' skin popup.
std::span<const Skin> skins();
// The skin whose name equals name ignoring case (not trimmed); nothing otherwise.
const Skin* findSkin(const QString& name);

// One label that the colour schemes recolour, and whether the mixed scheme
// makes it white (otherwise black).
struct SchemeLabel {
  QString name;
  bool whiteInMix;
};
// The 36 labels of the quiz window that follow the colour schemes.
std::span<const SchemeLabel> schemeLabels();
// The colour a scheme gives a label.
QColor schemeColor(LabelScheme scheme, const SchemeLabel& label);

}  // namespace quiz
