#include "PdfText.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace tallyfen {

namespace {

QString runPdftotext(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail("pdftotext failed", __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescaped(QString text)
{
    return text.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
}

} // namespace

QMap<QString, QRectF> PdfText::fieldBoxes(const QByteArray &templatePdf)
{
    QPDF pdf;
    pdf.processMemoryFile("template", templatePdf.constData(), size_t(templatePdf.size()));
    const double pageHeight =
        QPDFPageDocumentHelper(pdf).getAllPages().front().getMediaBox().getArrayItem(3).getNumericValue();
    QMap<QString, QRectF> boxes;
    QPDFAcroFormDocumentHelper form(pdf);
    for (QPDFFormFieldObjectHelper &field : form.getFormFields()) {
        for (QPDFAnnotationObjectHelper &widget : form.getAnnotationsForField(field)) {
            const QPDFObjectHandle::Rectangle r = widget.getRect();
            boxes.insert(QString::fromStdString(field.getFullyQualifiedName()),
                         QRectF(r.llx, pageHeight - r.ury, r.urx - r.llx, r.ury - r.lly));
        }
    }
    return boxes;
}

QMap<QString, QString> PdfText::textInBoxes(const QString &pdfPath, const QMap<QString, QRectF> &boxes)
{
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QMap<QString, QString> texts;
    for (auto box = boxes.begin(); box != boxes.end(); ++box)
        texts.insert(box.key(), QString());
    const QString html = runPdftotext({QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    for (const QRegularExpressionMatch &m : word.globalMatch(html)) {
        const QPointF centre((m.captured(1).toDouble() + m.captured(3).toDouble()) / 2,
                             (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2);
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            if (box.value().contains(centre)) {
                QString &text = texts[box.key()];
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + unescaped(m.captured(5));
            }
        }
    }
    return texts;
}

QString PdfText::plainText(const QString &pdfPath)
{
    return runPdftotext({pdfPath, QStringLiteral("-")});
}

bool PdfText::hasFormFields(const QString &pdfPath)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(pdfPath).constData());
    if (pdf.getRoot().hasKey("/AcroForm"))
        return true;
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(pdf).getAllPages())
        if (!page.getAnnotations().empty())
            return true;
    return false;
}

} // namespace tallyfen
