#pragma once

#include <QString>
#include <QTextDocument>

namespace tallyfen {

// A tooltip that shows its text as written: a text that Qt would take for markup (a name
// typed as "<b>") is escaped first.
inline QString plainToolTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

} // namespace tallyfen
