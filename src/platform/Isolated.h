#pragma once
// A name someone typed (a chapter's, a student's, a saved session's) quoted
// inside other text, on screen or on paper: it stands in its own directional
// isolate, so that it reads in its own writing direction and turns no text
// around it, whatever direction marks it holds.
//
//   dialogs().message("The chapter " + platform::isolated(name) + " could not be saved.");
//
// Only what is shown or printed is isolated: the name itself, as the bank,
// the fields other windows read and the statements hold it, stays as typed.
#include <QString>

namespace platform {

// The text between a first strong isolate (U+2068) and a pop directional
// isolate (U+2069); its direction is that of its own first strong letter.
// Its own direction controls stay within it: a pop of an isolate it did not
// open is left out (it would end this one, and an override after it would
// turn the rest of the line around), and an isolate it leaves open is closed
// (the end of this one would else end that one). Its embeddings and
// overrides end with the isolate.
// A text of several lines is quoted line by line: each line stands in an
// isolate of its own, closed before the line's break (a paragraph separator,
// which ends every control open, or a line separator or one of Qt's frame
// marks, which a box shows as one) and opened again after it. After a line
// separator or a frame mark the new isolate opens again the controls that
// were open (as many as the bidirectional algorithm nests), so that the line
// reads as before: once something stands in the line, and no more marks over
// the whole name than it has characters, so that the quoted text stays
// within a few times the name's length whatever the name holds.
QString isolated(const QString& text);

// The marks that end every isolate, embedding and override the text leaves
// open, innermost first: what a text cut short needs after it, so that none
// of them reaches the text put after the cut.
QString closingMarks(const QString& text);

// The marks of every isolate, embedding and override the text's last
// paragraph leaves open, outermost first: what the rest of the text, taken up again after a cut,
// needs before it, so that it reads as it did and its own closing marks end
// what they ended before (an override of a name's end else goes on past
// the name's isolate).
QString openingMarks(const QString& text);

}  // namespace platform
