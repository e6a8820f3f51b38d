// The skill-sheet pictures: for each skill a checklist page as an evaluator
// would use it in practice: the skill's title, its steps numbered in order
// with the points each is worth and a box for the points awarded, and the
// total. The wording of every step is our own.
#include "SkillSheets.h"

#include <QPainter>

#include "Patterns.h"
#include "exam/SkillSheets.h"

namespace artgen {

namespace {

// One checklist line: its wording and the points it is worth.
struct Step {
  const char* text;
  int points;
};

// A sheet's title and file name from the shared skill-sheet list, plus the steps found for that
// file name.
struct Sheet {
  const char* title;
  const char* file;
  QList<Step> steps;
};

// The steps of each sheet, by file name.
const QList<QPair<const char*, QList<Step>>>& sheetSteps() {
  // Steps are keyed by file name, not by title; a file with no entry here gets no picture. Steps
  // are numbered on the page in this order, and the page total is their sum: the thirteen steps of
  // Med.jpg add up to 37.
  static const QList<QPair<const char*, QList<Step>>> kSteps = {
      {"Med.jpg",
       {{"Puts on gloves and any other protection the scene calls for", 1},
        {"Makes sure the scene is safe, notes what it suggests about the illness, counts the "
         "patients and asks for more help when needed",
         3},
        {"Forms a first impression and checks how responsive the patient is", 2},
        {"Finds the chief complaint and any threat to life", 1},
        {"Opens and checks the airway and breathing; gives oxygen when it is called for", 3},
        {"Checks the pulse, the skin and any serious bleeding", 3},
        {"Decides how urgent the patient is and when to transport", 1},
        {"Asks about the present problem: when it began, what changes it, what it feels like, "
         "where it spreads, how bad it is and how long it has lasted",
         6},
        {"Asks about allergies, medicines, past illness, last meal and what led up to this", 5},
        {"Examines the body systems the complaint points to", 3},
        {"Measures a first full set of vital signs", 4},
        {"Gives the care the findings call for, within protocol", 2},
        {"Checks the patient again, repeats the vital signs and reports on arrival", 3}}},
      {"Tra.jpg",
       {{"Puts on gloves and any other protection the scene calls for", 1},
        {"Makes sure the scene is safe, works out how the injury happened, counts the patients "
         "and asks for more help when needed",
         3},
        {"Holds the head and neck still when the injury suggests it", 1},
        {"Forms a first impression and checks how responsive the patient is", 2},
        {"Opens the airway while protecting the spine and keeps it clear", 2},
        {"Checks breathing, gives oxygen or ventilates and seals any open chest wound", 3},
        {"Stops serious bleeding, checks the pulse and the skin", 3},
        {"Decides how urgent the patient is and when to transport", 1},
        {"Examines head, neck, chest, abdomen, pelvis, limbs and back for injuries", 7},
        {"Measures a first full set of vital signs", 2},
        {"Asks about allergies, medicines, past illness, last meal and events", 2},
        {"Treats the injuries found and the signs of shock", 2},
        {"Checks the patient again on the way and after every change", 1}}},
      {"Card.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Checks responsiveness, breathing and the pulse in no more than ten seconds", 2},
        {"Sends for help and the defibrillator", 1},
        {"Starts chest compressions at the right rate and depth, letting the chest recoil", 3},
        {"Opens the airway and gives two breaths with the bag after every thirty compressions", 2},
        {"Switches on the defibrillator and places the pads as the pictures show", 2},
        {"Keeps everyone clear while the rhythm is analysed", 1},
        {"Calls out a clear warning and delivers the shock when one is advised", 2},
        {"Goes straight back to compressions after the shock", 1},
        {"Swaps compressors every two minutes with the shortest possible pause", 1},
        {"Arranges transport or hands over to advanced care", 1}}},
      {"Bag.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Checks that the patient responds and breathes", 1},
        {"Checks for a pulse", 1},
        {"Opens the airway with a head tilt and chin lift, or a jaw thrust after injury", 1},
        {"Clears the mouth and throat, suctioning when needed", 1},
        {"Sizes and places an oral or nasal airway", 1},
        {"Chooses the right mask and seals it with both hands or a firm grip", 2},
        {"Gives one breath every five to six seconds, each over one second, and watches the "
         "chest rise",
         2},
        {"Connects the reservoir and oxygen at 15 litres a minute", 1},
        {"Watches for a swelling stomach and adjusts the breaths", 1},
        {"Checks the pulse again at intervals", 1}}},
      {"Board.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Has a helper hold the head still in line with the body", 1},
        {"Checks movement, feeling and circulation in all four limbs", 1},
        {"Measures and fits a neck collar of the right size", 1},
        {"Places the long board beside the patient", 1},
        {"Rolls the patient as one unit on the head holder's count", 1},
        {"Looks at and feels the back while the patient is on the side", 1},
        {"Lowers the patient onto the board and centres the body", 1},
        {"Fills the gaps under the body with padding", 1},
        {"Straps the chest, hips and legs before the head", 1},
        {"Secures the head with blocks and straps", 1},
        {"Checks movement, feeling and circulation in all four limbs again", 1}}},
      {"KED.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Has a helper hold the head still in line with the body", 1},
        {"Checks movement, feeling and circulation in all four limbs", 1},
        {"Measures and fits a neck collar of the right size", 1},
        {"Slides the vest device behind the patient without moving the spine", 1},
        {"Fastens the chest straps, middle and lower first", 1},
        {"Loops and fastens the leg straps", 1},
        {"Pads behind the head so it stays in line", 1},
        {"Secures the head to the device", 1},
        {"Fastens the upper chest strap without restricting breathing", 1},
        {"Turns and lowers the patient onto a long board as one unit", 1},
        {"Checks movement, feeling and circulation in all four limbs again", 1}}},
      {"LongBone.jpg",
       {{"Puts on gloves", 1},
        {"Has the injured limb held still by hand", 1},
        {"Checks pulse, movement and feeling below the injury", 1},
        {"Measures the splint against the uninjured limb", 1},
        {"Applies the splint so the joints above and below the injury cannot move", 1},
        {"Pads the splint and secures it without pressing on the injury", 1},
        {"Secures the hand or foot in a natural position", 1},
        {"Checks pulse, movement and feeling below the injury again", 1},
        {"Cools and raises the limb when it helps", 1}}},
      {"JointInjury.jpg",
       {{"Puts on gloves", 1},
        {"Has the joint held still by hand in the position found", 1},
        {"Checks pulse, movement and feeling below the joint", 1},
        {"Chooses a splint that fits the joint as it lies", 1},
        {"Immobilises the bone above and the bone below the joint", 1},
        {"Pads the gaps and secures the splint", 1},
        {"Checks pulse, movement and feeling below the joint again", 1}}},
      {"Traction.jpg",
       {{"Puts on gloves", 1},
        {"Has the leg held still by hand", 1},
        {"Checks pulse, movement and feeling in the foot", 1},
        {"Measures the splint against the uninjured leg", 1},
        {"Fits the ankle hitch", 1},
        {"Pulls steady traction by hand", 1},
        {"Places the splint under the leg and against the hip", 1},
        {"Attaches the hitch and takes over the pull with the splint", 1},
        {"Fastens the support straps, leaving the knee and injury clear", 1},
        {"Checks pulse, movement and feeling in the foot again", 1},
        {"Secures the patient and the splint to a long board", 1}}},
      {"Bleeding.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Presses directly on the wound", 1},
        {"Applies a pressure dressing over the wound", 1},
        {"Applies a tourniquet above the wound when bleeding goes on, and notes the time", 1},
        {"Recognises the signs of shock", 1},
        {"Lays the patient flat", 1},
        {"Gives oxygen at a high flow", 1},
        {"Keeps the patient warm", 1},
        {"Arranges prompt transport", 1},
        {"Checks the dressing and the vital signs again", 1}}},
      {"Airway.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Oral airway: measures from the corner of the mouth to the earlobe", 1},
        {"Oral airway: inserts it without pushing the tongue back", 1},
        {"Oral airway: checks that the flange rests on the lips", 1},
        {"Nasal airway: measures from the nostril to the earlobe", 1},
        {"Nasal airway: lubricates it and inserts it with the bevel toward the septum", 1},
        {"Suction: checks that the unit draws", 1},
        {"Suction: measures how far the catheter may go", 1},
        {"Suction: inserts the catheter without suction and suctions on the way out", 1},
        {"Suction: limits each pass to fifteen seconds in an adult", 1},
        {"Gives oxygen or breaths between passes", 1}}},
      {"Mouth.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Connects the oxygen tubing to the mask and sets 15 litres a minute", 1},
        {"Kneels at the head and opens the airway", 1},
        {"Seals the mask to the face with both hands", 1},
        {"Gives each breath over one second and watches the chest rise", 1},
        {"Gives one breath every five to six seconds", 1},
        {"Watches for a swelling stomach and adjusts the breaths", 1},
        {"Checks the pulse again at intervals", 1}}},
      {"O2.jpg",
       {{"Opens the cylinder briefly to blow out dust", 1},
        {"Fits the regulator to the cylinder", 1},
        {"Opens the cylinder and checks for leaks", 1},
        {"Reads the pressure to know how much oxygen is left", 1},
        {"Attaches the non-rebreather mask and sets the flow", 1},
        {"Fills the reservoir bag before the mask goes on", 1},
        {"Places the mask and fits it snugly to the face", 1},
        {"When told to stop, removes the mask", 1},
        {"Closes the cylinder and lets the pressure out of the regulator", 1}}},
      {"Edo.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Opens the airway and inserts a basic airway", 1},
        {"Ventilates with the bag and oxygen", 1},
        {"Gives extra oxygen before the attempt", 1},
        {"Checks the tube's cuff and the laryngoscope's light", 1},
        {"Positions the head for the best view", 1},
        {"Inserts the blade and sees the vocal cords", 1},
        {"Passes the tube between the cords to the right depth", 1},
        {"Inflates the cuff and removes the syringe", 1},
        {"Confirms placement: chest rise, sounds over both lungs, none over the stomach, "
         "and the carbon dioxide reading",
         2},
        {"Secures the tube", 1},
        {"Ventilates and checks again after every move", 1}}},
      {"Dual.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Opens the airway and ventilates with the bag and oxygen", 1},
        {"Checks both cuffs for leaks", 1},
        {"Lubricates the tube", 1},
        {"Keeps the head in line and lifts the tongue and jaw", 1},
        {"Inserts the tube gently until the marks reach the teeth", 1},
        {"Inflates the cuffs in the order the maker gives", 1},
        {"Ventilates through the first tube and listens over the lungs and stomach", 1},
        {"Changes to the other tube when there are no lung sounds", 1},
        {"Secures the tube", 1},
        {"Ventilates and checks again after every move", 1}}},
      {"Eso.jpg",
       {{"Puts on gloves and eye protection", 1},
        {"Opens the airway and ventilates with the bag and oxygen", 1},
        {"Checks the cuff for leaks", 1},
        {"Connects the mask to the tube", 1},
        {"Lubricates the tube", 1},
        {"Lifts the tongue and jaw and inserts the tube along the tongue", 1},
        {"Seats the mask firmly on the face", 1},
        {"Inflates the cuff", 1},
        {"Ventilates and confirms chest rise and lung sounds, with none over the stomach", 1},
        {"Secures the tube and mask", 1},
        {"Ventilates and checks again after every move", 1}}},
  };
  return kSteps;
}

// Rebuilt on every call. The list macro expands the callback once per sheet, appending its title
// and file with no steps. Steps are then attached by comparing file names as C strings, and a
// sheet whose file is absent from sheetSteps keeps an empty list.
QList<Sheet> sheets() {
  QList<Sheet> out;
#define QUORVANE_SKILL_SHEET(title, file) out.append(Sheet{title, file, {}});
  QUORVANE_SKILL_SHEETS(QUORVANE_SKILL_SHEET)
#undef QUORVANE_SKILL_SHEET
  for (Sheet& s : out)
    for (const auto& [file, steps] : sheetSteps())
      if (qstrcmp(file, s.file) == 0) s.steps = steps;
  return out;
}

// The page: 960 by 1200 pixels, so that printed through the viewer's fixed
// rectangles it covers 576 by 700 points of a Letter page.
constexpr int kWidth = 960;
constexpr int kHeight = 1200;
// Left and right margin shared by the heading text, form lines, table and footer.
constexpr int kMargin = 40;
// Width of the step-number column. The possible and awarded columns take kPointsColumn each, and
// the step column gets what is left.
constexpr int kNumberColumn = 56;
constexpr int kPointsColumn = 118;
const QColor kInk(25, 30, 40);
const QColor kNavy(28, 52, 96);
// Colour of the inner rules, form lines and award-box outlines.
const QColor kRule(170, 178, 190);
// Background of every second step row.
const QColor kShade(236, 241, 248);

// The four cell rectangles of one table row, left to right.
struct Columns {
  QRect number, step, possible, awarded;
};

// Columns depend only on the constants, so every row shares the same x positions and only top and
// height vary. The step column is 960 − 80 − 56 − 236 = 588 px wide. Each cell starts at the
// previous one's right() + 1, because QRect's right() is left + width − 1, so cells abut without
// overlap.
Columns columnsAt(int top, int height) {
  const int left = kMargin;
  const int stepWidth = kWidth - 2 * kMargin - kNumberColumn - 2 * kPointsColumn;
  Columns c;
  c.number = QRect(left, top, kNumberColumn, height);
  c.step = QRect(c.number.right() + 1, top, stepWidth, height);
  c.possible = QRect(c.step.right() + 1, top, kPointsColumn, height);
  c.awarded = QRect(c.possible.right() + 1, top, kPointsColumn, height);
  return c;
}

// Space between a cell's edge and its text.
constexpr int kCellPadding = 10;

// Height of a step's row in the given font.
int rowHeight(const QFont& font, const QString& text) {
  // Wraps the text to the step column's inner width (588 − 20 = 568 px) in a box tall enough never
  // to cut it off, then adds padding above and below. drawSheet draws step text in that same inner
  // rectangle, so the measured height matches what is drawn.
  const QFontMetrics fm(font);
  const int width = columnsAt(0, 0).step.width() - 2 * kCellPadding;
  return fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height() + 2 * kCellPadding;
}

// The total height of the table's rows (header, steps, total) in the font.
int tableHeight(const QFont& font, const QList<Step>& steps) {
  // The header and total rows are each counted as one line, at the height the word "Step" takes.
  int h = rowHeight(font, QStringLiteral("Step")) * 2;  // header and total
  for (const Step& s : steps) h += rowHeight(font, QString::fromUtf8(s.text));
  return h;
}

// A box for the evaluator to write the points awarded in.
void awardBox(QPainter& p, const QRect& cell) {
  // The box is square and centred in the cell, 30 px on a side unless the row is under 40 px tall;
  // then it shrinks to leave 5 px above and below.
  const int side = std::min(cell.height() - kCellPadding, 30);
  p.save();
  p.setPen(QPen(kRule, 2));
  p.setBrush(Qt::white);
  p.drawRect(QRect(cell.center().x() - side / 2, cell.center().y() - side / 2, side, side));
  p.restore();
}

// Draws the page top to bottom with one running y: the heading band, the form lines, then a table
// whose text size is chosen to end above the footer, then the frame, the rules and the footer.
QImage drawSheet(const Sheet& sheet) {
  QImage img(kWidth, kHeight, QImage::Format_RGB32);
  img.fill(QColor(252, 252, 250));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Heading band: what the page is, then the skill's title.
  const QString title = QString::fromUtf8(sheet.title);
  const QFont kind = artFont("DejaVu Sans", 24, true);
  const QFont heading = artFont("DejaVu Sans", 40, true);
  // The box gets 1000 px of height so that boundingRect reports how far a long wrapped title
  // reaches; the navy band then ends 22 px below the title's last line.
  const QRect titleBox(kMargin, 64, kWidth - 2 * kMargin, 1000);
  const QRect titleUsed =
      QFontMetrics(heading).boundingRect(titleBox, Qt::TextWordWrap | Qt::AlignLeft, title);
  const int bandHeight = titleUsed.bottom() + 22;
  p.fillRect(QRect(0, 0, kWidth, bandHeight), kNavy);
  p.setPen(QColor(190, 210, 240));
  p.setFont(kind);
  p.drawText(QRect(kMargin, 18, kWidth - 2 * kMargin, 36), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("SKILL SHEET  \u2013  PRACTICE CHECKLIST"));
  p.setPen(Qt::white);
  p.setFont(heading);
  p.drawText(titleBox, Qt::TextWordWrap | Qt::AlignLeft, title);

  // The lines the candidate and the evaluator fill in.
  int y = bandHeight + 24;
  const QFont form = artFont("DejaVu Sans", 24, false);
  p.setFont(form);
  p.setPen(kInk);
  // The three form fields split the usable width into thirds of 293 px. Each underline runs from 8
  // px after its label to 16 px short of the next third.
  const int third = (kWidth - 2 * kMargin) / 3;
  const QStringList fields = {QStringLiteral("Candidate"), QStringLiteral("Date"),
                              QStringLiteral("Evaluator")};
  for (int i = 0; i < fields.size(); ++i) {
    const int x = kMargin + i * third;
    const int labelWidth = QFontMetrics(form).horizontalAdvance(fields[i]) + 8;
    p.drawText(QPoint(x, y + 26), fields[i]);
    p.setPen(QPen(kRule, 2));
    p.drawLine(x + labelWidth, y + 30, x + third - 16, y + 30);
    p.setPen(kInk);
  }
  // Moves past the form row to the table's top.
  y += 62;

  // The largest text size at which the whole table fits above the footer.
  const int footerTop = kHeight - 70;
  // Tries sizes from 30 px down to 17 px and keeps the first whose table ends at least 12 px above
  // the footer. If none fits, the loop stops at 16 px and that size is used without a check.
  int pixels = 30;
  for (; pixels > 16; --pixels)
    if (y + tableHeight(artFont("DejaVu Sans", pixels, false), sheet.steps) <= footerTop - 12) break;
  const QFont text = artFont("DejaVu Sans", pixels, false);
  const QFont bold = artFont("DejaVu Sans", pixels, true);

  // Header row.
  const int headerHeight = rowHeight(bold, QStringLiteral("Step"));
  Columns c = columnsAt(y, headerHeight);
  p.fillRect(QRect(kMargin, y, kWidth - 2 * kMargin, headerHeight), QColor(214, 223, 236));
  p.setFont(bold);
  p.setPen(kInk);
  p.drawText(c.number, Qt::AlignCenter, QStringLiteral("#"));
  p.drawText(c.step.adjusted(kCellPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Step"));
  // The "Possible" and "Awarded" headings stay at 20 px or less so that they fit their 118 px
  // columns.
  const QFont small = artFont("DejaVu Sans", std::min(pixels, 20), true);
  p.setFont(small);
  p.drawText(c.possible, Qt::AlignCenter, QStringLiteral("Possible"));
  p.drawText(c.awarded, Qt::AlignCenter, QStringLiteral("Awarded"));
  // Kept for the frame and the column rules drawn after all rows.
  const int tableTop = y;
  y += headerHeight;

  // One row per step.
  int total = 0;
  for (int i = 0; i < sheet.steps.size(); ++i) {
    const Step& s = sheet.steps[i];
    const QString stepText = QString::fromUtf8(s.text);
    // Row heights come from the same measure tableHeight uses, so the rows add up to the height
    // the size search allowed for.
    const int h = rowHeight(text, stepText);
    c = columnsAt(y, h);
    // Every second row (the 2nd, 4th and so on) is shaded; the numbers shown count from 1.
    if (i % 2 == 1) p.fillRect(QRect(kMargin, y, kWidth - 2 * kMargin, h), kShade);
    p.setPen(kInk);
    p.setFont(bold);
    p.drawText(c.number, Qt::AlignCenter, QString::number(i + 1));
    p.setFont(text);
    p.drawText(c.step.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding),
               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, stepText);
    p.setFont(bold);
    p.drawText(c.possible, Qt::AlignCenter, QString::number(s.points));
    awardBox(p, c.awarded);
    p.setPen(QPen(kRule, 1));
    // A rule runs along each row's bottom edge.
    p.drawLine(kMargin, y + h, kWidth - kMargin, y + h);
    // The total is summed from the rows as they are drawn, so it matches the points column.
    total += s.points;
    y += h;
  }

  // The total.
  const int totalHeight = rowHeight(bold, QStringLiteral("Total"));
  // The total label is right-aligned in the step column, beside the summed points.
  c = columnsAt(y, totalHeight);
  p.fillRect(QRect(kMargin, y, kWidth - 2 * kMargin, totalHeight), QColor(214, 223, 236));
  p.setPen(kInk);
  p.setFont(bold);
  p.drawText(c.step.adjusted(0, 0, -kCellPadding, 0), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Total"));
  p.drawText(c.possible, Qt::AlignCenter, QString::number(total));
  awardBox(p, c.awarded);
  y += totalHeight;

  // Frame and column rules.
  p.setPen(QPen(kNavy, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(kMargin, tableTop, kWidth - 2 * kMargin, y - tableTop));
  p.setPen(QPen(kRule, 1));
  // c holds the total row's cells, but all rows share the same x positions, so these rules run the
  // full height of the table.
  for (int x : {c.step.left(), c.possible.left(), c.awarded.left()}) p.drawLine(x, tableTop, x, y);

  // Footer.
  p.setFont(artFont("DejaVu Sans", 19, false));
  p.setPen(QColor(95, 100, 110));
  // The footer sits in a 60 px box starting 70 px above the page bottom, below the 12 px gap that
  // the size search kept free.
  p.drawText(QRect(kMargin, footerTop, kWidth - 2 * kMargin, 60), Qt::TextWordWrap | Qt::AlignLeft,
             QStringLiteral("A practice checklist for study. Follow your own protocols and your "
                            "instructor's guidance."));
  return img;
}

}  // namespace

// File names come in the order of the shared list. The list includes any sheet without steps, for
// which skillSheet returns a null image.
QStringList skillSheetNames() {
  QStringList names;
  for (const Sheet& s : sheets()) names << QString::fromUtf8(s.file);
  return names;
}

// Searches the sheets in order for an exact file name; a file that is not listed, or that has no
// steps, gives a null QImage.
QImage skillSheet(const QString& fileName) {
  for (const Sheet& s : sheets())
    if (fileName == QString::fromUtf8(s.file) && !s.steps.isEmpty()) return drawSheet(s);
  return QImage();
}

}  // namespace artgen
