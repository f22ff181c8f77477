// Builds the blank payment summary forms from their description (tools/forms/*.txt): one A4
// page per form with ruled boxes, labels and single-line text fields named as the filling code
// expects. Run by the form-templates target; the PDFs it writes are committed under
// src/pdf/templates and built into the program as resources.

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <exception>
#include <map>

namespace tallyfen {
namespace {

constexpr double pageWidth = 595;
constexpr double pageHeight = 842;
constexpr double boxHeight = 15;
constexpr double lineHeight = 13;
constexpr double boxInset = 1.5;

struct Statement
{
    int lineNumber;
    QStringList words;
};

struct Field
{
    QString name;
    double left, top, width, height;
};

// Splits a line into words; a double-quoted text is one word without its quotes.
QStringList splitWords(const QString &line)
{
    static const QRegularExpression word(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(line)) {
        if (match.captured(2) == QLatin1String("#"))
            break;
        words.append(match.hasCaptured(1) ? match.captured(1) : match.captured(2));
    }
    return words;
}

QString pdfNumber(double value)
{
    return QString::number(value, 'f', 2);
}

QString pdfText(const QString &text)
{
    QString escaped = text;
    escaped.replace(u'\\', QLatin1String("\\\\"))
        .replace(u'(', QLatin1String("\\("))
        .replace(u')', QLatin1String("\\)"));
    return u'(' + escaped + u')';
}

class FormBuilder
{
public:
    explicit FormBuilder(const std::map<QString, QList<Statement>> &blocks) : blocks(blocks) {}

    void run(const QList<Statement> &statements, int depth = 0)
    {
        if (depth > 10)
            throw std::runtime_error("blocks nested too deep");
        for (const Statement &s : statements)
            runOne(s, depth);
    }

    QString content;
    QList<Field> fields;

private:
    void runOne(const Statement &s, int depth)
    {
        const QStringList &w = s.words;
        const QString &verb = w.first();
        auto number = [&](int index) {
            bool ok = false;
            const double value = index < w.size() ? w.at(index).toDouble(&ok) : 0;
            if (!ok)
                fail(s, "a number is expected");
            return value;
        };
        auto word = [&](int index) {
            if (index >= w.size())
                fail(s, "a word is missing");
            return w.at(index);
        };
        if (verb == QLatin1String("use")) {
            const auto block = blocks.find(word(1));
            if (block == blocks.end())
                fail(s, "no such block");
            run(block->second, depth + 1);
        } else if (verb == QLatin1String("title") || verb == QLatin1String("text")) {
            writeText(verb == QLatin1String("title") ? "F2" : "F1", number(1), number(2), number(3), word(4));
        } else if (verb == QLatin1String("frame")) {
            content += QStringLiteral("0.6 w 0.25 G %1 %2 %3 %4 re S\n")
                           .arg(pdfNumber(number(1)), pdfNumber(pageHeight - number(2) - number(4)),
                                pdfNumber(number(3)), pdfNumber(number(4)));
        } else if (verb == QLatin1String("field")) {
            const double x = number(2), y = number(3), width = number(4);
            if (!word(5).isEmpty())
                writeText("F1", x, y - 2, 6.5, word(5));
            content += QStringLiteral("0.5 w 0.45 G %1 %2 %3 %4 re S\n")
                           .arg(pdfNumber(x), pdfNumber(pageHeight - y - boxHeight), pdfNumber(width),
                                pdfNumber(boxHeight));
            // Values start a little inside the ruled box rather than on its edge.
            fields.append({word(1), x + boxInset, y, width - 2 * boxInset, boxHeight});
        } else if (verb == QLatin1String("line")) {
            const double x = number(2), y = number(3), width = number(4);
            const QString base = pdfNumber(pageHeight - y - lineHeight);
            content += QStringLiteral("0.3 w 0.6 G %1 %2 m %3 %2 l S\n")
                           .arg(pdfNumber(x), base, pdfNumber(x + width));
            fields.append({word(1), x, y, width, lineHeight});
        } else {
            fail(s, "unknown statement");
        }
    }

    void writeText(const char *font, double x, double y, double size, const QString &text)
    {
        content += QStringLiteral("BT /%1 %2 Tf 0 g %3 %4 Td %5 Tj ET\n")
                       .arg(QLatin1String(font), pdfNumber(size), pdfNumber(x), pdfNumber(pageHeight - y),
                            pdfText(text));
    }

    [[noreturn]] static void fail(const Statement &s, const char *what)
    {
        throw std::runtime_error(
            QStringLiteral("line %1: %2").arg(s.lineNumber).arg(QLatin1String(what)).toStdString());
    }

    const std::map<QString, QList<Statement>> &blocks;
};

void writeForm(const FormBuilder &form, const QString &path)
{
    QPDF pdf;
    pdf.emptyPDF();
    auto font = [&](const char *name) {
        return pdf.makeIndirectObject(
            QPDFObjectHandle::parse(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + name +
                                    " /Encoding /WinAnsiEncoding >>"));
    };
    QPDFObjectHandle regular = font("Helvetica");
    QPDFObjectHandle bold = font("Helvetica-Bold");

    QPDFObjectHandle page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 " + pdfNumber(pageWidth).toStdString() + " " +
                                pdfNumber(pageHeight).toStdString() + "] >>"));
    QPDFObjectHandle fonts = QPDFObjectHandle::newDictionary();
    fonts.replaceKey("/F1", regular);
    fonts.replaceKey("/F2", bold);
    QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
    resources.replaceKey("/Font", fonts);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, form.content.toStdString()));

    QPDFObjectHandle annotations = QPDFObjectHandle::newArray();
    QPDFObjectHandle fieldList = QPDFObjectHandle::newArray();
    for (const Field &f : form.fields) {
        QPDFObjectHandle widget = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Annot /Subtype /Widget /FT /Tx /F 4 /DA (/Helv 9 Tf 0 g) >>"));
        widget.replaceKey("/T", QPDFObjectHandle::newString(f.name.toStdString()));
        widget.replaceKey("/Rect",
                          QPDFObjectHandle::newArray(QPDFObjectHandle::Rectangle(
                              f.left, pageHeight - f.top - f.height, f.left + f.width, pageHeight - f.top)));
        widget.replaceKey("/P", page);
        annotations.appendItem(widget);
        fieldList.appendItem(widget);
    }
    page.replaceKey("/Annots", annotations);
    QPDFPageDocumentHelper(pdf).addPage(page, false);

    QPDFObjectHandle formFonts = QPDFObjectHandle::newDictionary();
    formFonts.replaceKey("/Helv", regular);
    QPDFObjectHandle formResources = QPDFObjectHandle::newDictionary();
    formResources.replaceKey("/Font", formFonts);
    QPDFObjectHandle acroForm = QPDFObjectHandle::newDictionary();
    acroForm.replaceKey("/Fields", fieldList);
    acroForm.replaceKey("/DA", QPDFObjectHandle::newString("/Helv 9 Tf 0 g"));
    acroForm.replaceKey("/DR", formResources);
    pdf.getRoot().replaceKey("/AcroForm", pdf.makeIndirectObject(acroForm));

    QPDFWriter writer(pdf, path.toLocal8Bit().constData());
    writer.setDeterministicID(true);
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

int run(const QString &descriptionPath, const QString &outputFolder)
{
    QFile file(descriptionPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(descriptionPath));
        return 1;
    }
    std::map<QString, QList<Statement>> blocks;
    std::map<int, QList<Statement>> forms;
    QList<Statement> *current = nullptr;
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        const QStringList words = splitWords(in.readLine());
        if (words.isEmpty())
            continue;
        const QString &verb = words.first();
        if (verb == QLatin1String("block") && words.size() == 2 && !current) {
            current = &blocks[words.at(1)];
        } else if (verb == QLatin1String("form") && words.size() == 2 && !current) {
            current = &forms[words.at(1).toInt()];
        } else if (verb == QLatin1String("end") && current) {
            current = nullptr;
        } else if (current) {
            current->append({lineNumber, words});
        } else {
            std::fprintf(stderr, "%s:%d: statement outside a block or form\n", qPrintable(descriptionPath),
                         lineNumber);
            return 1;
        }
    }
    try {
        for (const auto &[id, statements] : forms) {
            FormBuilder builder(blocks);
            builder.run(statements);
            writeForm(builder, QStringLiteral("%1/%2.pdf").arg(outputFolder).arg(id));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(descriptionPath), e.what());
        return 1;
    }
    return 0;
}

} // namespace
} // namespace tallyfen

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: tallyfen-forms DESCRIPTION OUTPUT-FOLDER\n");
        return 2;
    }
    return tallyfen::run(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
