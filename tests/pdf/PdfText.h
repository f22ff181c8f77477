#pragma once

#include <QByteArray>
#include <QMap>
#include <QRectF>
#include <QString>

namespace tallyfen {

// Reads a filled payment summary back the way a person sees it: the text pdftotext finds inside
// each field box of the blank template.
class PdfText
{
public:
    // Field boxes of a template, in points from the top left corner of the page.
    static QMap<QString, QRectF> fieldBoxes(const QByteArray &templatePdf);
    // The words of a PDF page that lie in each box, joined by single spaces; every box appears,
    // empty when nothing is printed in it.
    static QMap<QString, QString> textInBoxes(const QString &pdfPath, const QMap<QString, QRectF> &boxes);
    // The whole text of the page, as pdftotext gives it.
    static QString plainText(const QString &pdfPath);
    // True when the document still has form fields or annotations.
    static bool hasFormFields(const QString &pdfPath);
};

} // namespace tallyfen
