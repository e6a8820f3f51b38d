#pragma once
// The characters of HTML handed over as bytes (a paste or a drop from
// another program), decoded as a browser decodes a page: by its byte order
// mark, else by the encoding its first <meta> names within its first
// kilobyte, else as UTF-8. A page labelled Latin-1 or ASCII is read as
// Windows-1252, and one labelled UTF-16 (whose markup was read as bytes of
// ASCII, so it cannot be) as UTF-8.
#include <QByteArrayView>
#include <QString>

namespace platform {

QString htmlFromBytes(QByteArrayView bytes);

// The character a byte from 0x80 to 0x9F stands for in Windows-1252 (and a
// numeric reference of that number in HTML); the byte's own code where
// Windows-1252 gives it none.
char16_t windows1252(unsigned char byte);

}  // namespace platform
