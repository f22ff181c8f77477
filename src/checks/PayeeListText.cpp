#include "PayeeListText.h"

#include "model/PayeeCodes.h"
#include "model/Report.h"

namespace tallyfen {

namespace {

QString grouped(const QString &text, std::initializer_list<int> sizes)
{
    QStringList groups;
    int from = 0;
    for (int size : sizes) {
        groups.append(text.mid(from, size));
        from += size;
    }
    return groups.join(u' ');
}

} // namespace

QString shownIdentifier(const Payee &record)
{
    if (record.PayeeType == u"BUS" && record.BusPaymentType == VoluntaryAgreement)
        return record.ABN.size() == 11 ? grouped(record.ABN, {2, 3, 3, 3}) : record.ABN;
    return record.TFN.size() == 9 ? grouped(record.TFN, {3, 3, 3}) : record.TFN;
}

QString payeeListCell(const Payee &record, int column)
{
    switch (column) {
    case 0:
        return QString::number(record.PayeeID);
    case 1:
        return record.PayrollNo;
    case 2:
        return record.PayeeType;
    case 3:
        return record.Surname;
    case 4:
        return record.FirstName;
    case 5:
        return shownIdentifier(record);
    case 6:
        return record.Checked;
    default:
        return QString();
    }
}

QStringList payeeListRow(const Payee &record)
{
    QStringList row;
    row.reserve(payeeListColumnCount);
    for (int column = 0; column < payeeListColumnCount; ++column)
        row.append(payeeListCell(record, column));
    return row;
}

QString payeeListCopyText(const QList<QStringList> &rows)
{
    QString text = QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n");
    for (const QStringList &row : rows)
        text += row.join(u'\t') + QStringLiteral("\r\n");
    return text;
}

void recountPayees(Report &report)
{
    qint32 checked = 0;
    for (const auto &[payeeID, record] : report.Payees) {
        if (record.Checked == u"Yes")
            ++checked;
    }
    report.PayeeCount() = report.Payees.count();
    report.CheckedCount() = checked;
    report.PayeeCountText() = QString::number(report.PayeeCount());
}

} // namespace tallyfen
