#include "ReferenceImport.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace tallyfen::ReferenceImport {

namespace {

struct Split
{
    QStringList fields;
    bool open = false;
};

Split split(const QString &line)
{
    Split result;
    int i = 0;
    const int n = int(line.size());
    while (i < n) {
        QString field;
        if (line[i] == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    if (i < n)
                        ++i;
                    closed = true;
                    break;
                }
                field += line[i++];
            }
            result.fields.append(field);
            if (!closed) {
                result.open = true;
                break;
            }
        } else {
            while (i < n && line[i] != u'\t' && line[i] != u'\r')
                field += line[i++];
            if (i < n)
                ++i;
            result.fields.append(field);
        }
    }
    return result;
}

// strtol as the rules describe it, with 32-bit clamping.
qint32 number(const QString &text)
{
    if (text.isEmpty())
        return 0;
    int i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    const int digits = i;
    long double value = 0;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        value = value * 10 + (text[i++].unicode() - '0');
    if (i == digits || i != text.size())
        return 999999;
    if (negative)
        value = -value;
    if (value > 2147483647.0L)
        return 2147483647;
    if (value < -2147483648.0L)
        return qint32(-2147483647 - 1);
    return qint32(value);
}

QString tidy(const QString &text)
{
    QString t = text.trimmed();
    while (t.contains(QLatin1String("  ")))
        t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}

QString noBlanks(const QString &text)
{
    return QString(text).remove(u' ');
}

} // namespace

QStringList run(Report &report, int columns, const QByteArray &file, const QString &path)
{
    QStringList messages;
    report.AddOrigin() = QStringLiteral("Tab Delimited Import");
    report.SourcePath() = path;
    report.SourceFileName() = QFileInfo(path).fileName();
    report.SourceFolder() = QFileInfo(path).absolutePath();

    QString text;
    if (file.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(file.mid(3));
    } else {
        QStringDecoder decoder("windows-1252");
        text = decoder.decode(file);
    }
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();

    const QString tooFew =
        QStringLiteral("This file cannot be imported as number of fields per line is not %1. "
                       "\n\nSee Help for more information.")
            .arg(columns);
    if (lines.size() < 20) {
        messages.append(tooFew);
        return messages;
    }
    int imported = 0;
    bool probe = true;
    for (int index = 19; index < lines.size(); ++index) {
        Split fields = split(lines[index]);
        if (fields.open) {
            QString joined = lines[index];
            int extra = 0;
            Split longer = fields;
            while (longer.open && extra < 20 && index + extra + 1 < lines.size()) {
                ++extra;
                joined += u'\n' + lines[index + extra];
                longer = split(joined);
            }
            if (!longer.open && longer.fields.size() == columns) {
                fields = longer;
                index += extra;
            }
        }
        const QStringList &f = fields.fields;
        if (probe && f.size() != columns) {
            messages.append(tooFew);
            return messages;
        }
        probe = false;
        const QString rejected =
            QStringLiteral("Payee with ID '") + f.value(0) +
            QStringLiteral("' could not be imported as there was a problem with one or more "
                           "fields.");
        if (f.size() != columns) {
            messages.append(rejected);
            continue;
        }
        Payee p;
        p.DataSource = QStringLiteral("Tab Delimited Import");
        int bad = 0;
        auto amount = [&](int column) {
            const qint32 value = number(f[column - 1]);
            if (value == 999999)
                ++bad;
            return value;
        };
        auto text = [&](int column) { return tidy(f[column - 1]); };
        auto upper = [&](int column) { return tidy(f[column - 1]).toUpper(); };
        p.PayrollNo = text(2);
        p.TFN = noBlanks(text(5));
        p.Surname = text(6);
        p.FirstName = text(7);
        p.SecondName = text(8);
        p.DobDay = text(9);
        p.DobMonth = text(10);
        p.DobYear = text(11);
        p.AddressLine1 = text(12);
        p.AddressLine2 = text(13);
        p.Suburb = upper(14);
        p.Postcode = amount(15);
        p.State = text(16);
        p.Country = upper(17);
        if (columns == 52) {
            p.PayeeType = QStringLiteral("INB");
            const QString letter = upper(4);
            p.IncomeType = letter == "S"   ? QStringLiteral("Salary or Wages")
                           : letter == "P" ? QStringLiteral("Non-Super Pension or Annuity")
                           : letter == "H" ? QStringLiteral("Working Holiday Maker")
                                           : letter;
            p.StartDay = text(18);
            p.StartMonth = text(19);
            p.StartYear = text(20);
            p.EndDay = text(21);
            p.EndMonth = text(22);
            p.EndYear = text(23);
            p.Gross = amount(24);
            p.CDEP = amount(25);
            p.TaxWithheld = amount(26);
            p.LumpSumA = amount(27);
            p.LumpSumAType = upper(28);
            p.LumpSumB = amount(29);
            p.LumpSumD = amount(30);
            p.LumpSumE = amount(31);
            p.AccruedYearMinus2 = amount(32);
            p.AccruedYearMinus3 = amount(33);
            p.AccruedBeforeYearMinus3 = amount(34);
            p.TotalAllowances = amount(35);
            p.Allowance1Name = text(36);
            p.Allowance1Amount = amount(37);
            p.Allowance2Name = text(38);
            p.Allowance2Amount = amount(39);
            p.Allowance3Name = text(40);
            p.Allowance3Amount = amount(41);
            p.Allowance4Name = text(42);
            p.Allowance4Amount = amount(43);
            p.RFBT = amount(44);
            p.RESC = amount(45);
            p.ExemptForeignIncome = amount(46);
            p.WorkplaceGiving = amount(47);
            p.AnnuityDeductible = amount(48);
            p.UnionFeesAmount = amount(49);
            p.UnionFeesName = text(50);
            p.OriginalAmended = upper(51);
            p.FbtExempt = f[51].isEmpty() ? QStringLiteral(" ") : f[51].toUpper();
            if (report.ReportYearNumber < 2017)
                p.FbtExempt = QStringLiteral(" ");
        } else if (columns == 24) {
            p.PayeeType = QStringLiteral("ETP");
            p.EtpPaymentType = upper(4);
            p.PaymentDay = text(18);
            p.PaymentMonth = text(19);
            p.PaymentYear = text(20);
            p.EtpTaxableComponent = amount(21);
            p.EtpTaxFreeComponent = amount(22);
            p.TaxWithheld = amount(23);
            p.OriginalAmended = upper(24);
        } else {
            p.PayeeType = QStringLiteral("BUS");
            p.BusPaymentType = text(4);
            if (p.BusPaymentType == "Voluntary Agreement" || p.BusPaymentType == "VOLUNTARY AGREEMENT") {
                p.ABN = p.TFN;
                p.TFN = QStringLiteral("000000000");
            } else {
                p.ABN = QStringLiteral("00000000000");
            }
            p.StartDay = text(18);
            p.StartMonth = text(19);
            p.StartYear = text(20);
            p.EndDay = text(21);
            p.EndMonth = text(22);
            p.EndYear = text(23);
            p.Gross = amount(24);
            p.TaxWithheld = amount(25);
            p.RESC = amount(26);
            p.OriginalAmended = upper(27);
        }

        qint64 id = number(f[0]);
        if (id == 999999)
            id = 1000000;
        if (report.HighestPayeeID() < id)
            report.HighestPayeeID() = qint32(id);
        if (report.Payees.contains(qint32(id))) {
            qint64 highest = report.HighestPayeeID();
            for (const auto &[key, payee] : report.Payees)
                highest = std::max<qint64>(highest, key);
            id = highest + 1;
            if (id > 999999999) {
                messages.append(rejected);
                continue;
            }
            report.HighestPayeeID() = qint32(id);
        }
        p.PayeeID = qint32(id);
        report.Payees.store(p);
        ++imported;
        if (bad > 0)
            messages.append(QStringLiteral("Take care with Payee ID '%1").arg(id) +
                            (columns == 52
                                 ? QStringLiteral("'. One or more numerical fields where changed to "
                                                  "999999 as the import field was invalid.")
                                 : QStringLiteral("'. One or more numerical \nfields where changed to "
                                                  "999999 as the import field was invalid.")));
    }
    if (imported > 0) {
        // The counters follow the payees after every import.
        qint32 checked = 0;
        for (const auto &[key, payee] : report.Payees)
            checked += payee.Checked == QLatin1String("Yes") ? 1 : 0;
        report.PayeeCount() = report.Payees.count();
        report.CheckedCount() = checked;
        report.PayeeCountText() = QString::number(report.Payees.count());
        messages.append(
            QStringLiteral("Imported data for %1 payees. \n\nIf this is greater than the number you "
                           "intended to import, you may have imported some blank lines, which you will "
                           "need to delete. \n\nYou should now click Check All to perform required edit "
                           "checks.")
                .arg(imported));
    } else {
        messages.append(QStringLiteral("No Payee data imported. See Help for assistance."));
    }
    return messages;
}

} // namespace tallyfen::ReferenceImport
