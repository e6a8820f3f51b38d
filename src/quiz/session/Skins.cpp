/*
 * Holds the fixed skin table and the list of labels whose text colour follows a skin's label
 * scheme. A skin is found by name without regard to case. Its LabelScheme, together with a label's
 * entry, gives that label's colour through schemeColor. Both tables are static arrays handed out
 * as spans, so callers walk them in declaration order and the spans never dangle.
 */
#include "quiz/session/Skins.h"

namespace quiz {

namespace {
using S = LabelScheme;
// "Dune" paints a different picture from its backdrop; every other skin
// paints its backdrop stretched over the window.
const Skin kSkins[] = {
    {"Apple", "Apple2", "Apple2c", S::Black, "Apple2"},
    {"Beach 1", "beach1", "beach1C", S::White, "beach1"},
    {"Beach 2", "Beach22", "Beach22c", S::White, "Beach22"},
    {"Beach 3", "Beach3", "Beach3c", S::White, "Beach3"},
    {"Beach 4", "Beach4", "Beach4c", S::Black, "Beach4"},
    {"Beach 5", "Beach5", "Beach5c", S::White, "Beach5"},
    {"Blue Linin", "back1", "bluec", S::White, "back1"},
    {"Bluff", "Bluff", "Bluffc", S::White, "Bluff"},
    {"Breakers", "breakers", "BreakersC", S::Mix, "breakers"},
    {"Dune", "Dune3", "Dune3c", S::Black, "Dune2"},
    {"Fire", "Fire", "FireC", S::White, "Fire"},
    {"Gray", "Gray", "Grayc", S::White, "Gray"},
    {"Vantrel 1", "Vantrel13", "Whitec", S::Black, "Vantrel13"},
    {"Vantrel 2", "VantrelNite", "VantrelNitec", S::White, "VantrelNite"},
    {"Plasma", "Plasma", "Plasmac", S::White, "Plasma"},
    {"Vesk Cherry", "Cherry", "Cherryc", S::White, "Cherry"},
    {"Sunset", "sunset", "sunsetc", S::White, "sunset"},
    {"White", "White", "Whitec", S::Black, "White"},
};

// Entries run group by group, as the inline comments mark. An entry's flag changes its colour only
// under Mix; under White, Black and Gray every listed label gets the same colour.
const SchemeLabel kLabels[] = {
    // header group
    {"lblChapter", true}, {"lblChapter1", true}, {"lblChapter2", true}, {"lblChapter3", true},
    {"lblFont", true}, {"lblLevel", true}, {"lblCount", true}, {"lblTCount", true},
    // score group
    {"lblCorrect", true}, {"lblIncorrect", true}, {"lblCount2", true}, {"lblScore", true},
    // status bar
    {"txtOption", false}, {"txtTimer2", false}, {"lbl2", false}, {"lblDate", false},
    {"lblTime", false}, {"lblVantrel", false}, {"lblX", true}, {"lblState", false},
    {"lblB", false}, {"txtSet", false},
    // on the window
    {"lblSpeak", false},
    // memory group
    {"sta11", true}, {"sta12", true}, {"lblSnoop", true},
    // chapter builder
    {"lblDrillforge", true}, {"lblChapterName", true}, {"lblQuestionCount", false},
    {"lblDatabaseCount", false},
    // random-test panel
    {"staChap", true}, {"staI", true}, {"staC", true}, {"staQ", false},
    // saved-session panel
    {"staID", true}, {"sta15", true},
};
}  // namespace

// A span over the static skin array, in declaration order.
std::span<const Skin> skins() { return kSkins; }

// The first skin whose name matches, ignoring case, so "beach 1" finds "Beach 1"; nullptr for an
// unknown or empty name.
const Skin* findSkin(const QString& name) {
  for (const Skin& s : kSkins)
    if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
  return nullptr;
}

// A span over the static label list, in declaration order.
std::span<const SchemeLabel> schemeLabels() { return kLabels; }

// Only Mix reads the label: whiteInMix true gives white, false gives black. The other schemes
// ignore the label.
QColor schemeColor(LabelScheme scheme, const SchemeLabel& label) {
  switch (scheme) {
    case LabelScheme::White: return QColor(255, 255, 255);
    case LabelScheme::Black: return QColor(0, 0, 0);
    case LabelScheme::Gray: return QColor(0x78, 0x7D, 0x81);
    case LabelScheme::Mix: return label.whiteInMix ? QColor(255, 255, 255) : QColor(0, 0, 0);
  }
  // Reached only by a value outside the four enumerators, which is drawn black.
  return QColor(0, 0, 0);
}

}  // namespace quiz
