#pragma once
// Reads back the text of a PDF that Qt wrote: the glyph codes of every text
// operator, mapped to characters through each font's ToUnicode table, in the
// order the page draws them (no spaces between the drawn runs).

#include <QString>

namespace duoflux::test {

QString pdfText(const QString& path);

}  // namespace duoflux::test
