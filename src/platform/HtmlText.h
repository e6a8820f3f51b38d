#pragma once
// The text of HTML, as a paste or a drop into an area of plain text brings
// it: the words, white space collapsed as a browser collapses it (kept in
// <pre> and where a style's white-space keeps it), a line feed at the end
// of each block (paragraph, heading, list item, table cell ...) that more
// text follows and at each <br>, nothing of scripts, style sheets, templates
// and the title, and no control character but the tab and the line feed, as
// a paste of plain text has it (Pasting.h; the markup's CRs are line feeds,
// as a browser reads them, and a form feed is a blank). The markup is
// read by libxml2's HTML parser, which loads nothing it names (no style
// sheet, no DTD, no entity, no file, no network), in time that grows with
// its length, however deep its elements nest, however many attributes a
// tag has and however many names it uses.
#include <QString>

namespace platform {

// What the parser took at its most while it read (each stays under a few
// thousand however long the markup, which keeps the reading's time linear):
// elements open at once, the room for attributes in one start tag, and the
// names one dictionary of names held.
struct HtmlReading {
  int openElements = 0;
  int attributes = 0;
  int names = 0;
};

QString htmlText(const QString& html, HtmlReading* most = nullptr);

}  // namespace platform
