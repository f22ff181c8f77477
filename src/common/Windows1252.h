#pragma once

#include <QByteArray>
#include <QString>

namespace tallyfen {

// 8-bit text of import files, EMPDUPE files and old Report texts is Windows-1252, not Latin-1:
// 0x80..0x9F carry the euro sign, curly quotes and dashes.
QString fromWindows1252(QByteArrayView bytes);
QByteArray toWindows1252(QStringView text);

} // namespace tallyfen
