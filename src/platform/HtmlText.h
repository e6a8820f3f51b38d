#pragma once
// The text of HTML, as a paste or a drop into an area of plain text brings
// it: the words, white space collapsed as a browser collapses it (kept in
// <pre>), a line feed at the end of each block (paragraph, heading, list
// item, table cell ...) that more text follows and at each <br>, nothing of
// scripts, style sheets and the title. The markup is read by libxml2's HTML
// parser, which loads nothing it names (no style sheet, no DTD, no entity,
// no file, no network), in time that grows with its length, however deep
// its elements nest, however many attributes a tag has and however many
// names it uses.
#include <QString>

namespace platform {

QString htmlText(const QString& html);

}  // namespace platform
