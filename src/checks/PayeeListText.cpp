#include "PayeeListText.h"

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

QString shownIdentifier(const CCards &record)
{
    if (record.PayeeType == u"BUS" && record.BusPaymentType == u"Voluntary Agreement")
        return record.ABN.size() == 11 ? grouped(record.ABN, {2, 3, 3, 3}) : record.ABN;
    return record.TFN.size() == 9 ? grouped(record.TFN, {3, 3, 3}) : record.TFN;
}

QStringList payeeListRow(const CCards &record)
{
    return {
        QString::number(record.PayeeID), record.PayrollNo, record.PayeeType, record.Surname, record.FirstName,
        shownIdentifier(record),         record.Checked};
}

QString payeeListCopyText(const QList<QStringList> &rows)
{
    QString text = QStringLiteral("Payee_ID\tEmp_No\tSurname\tGiven_Name\tTFN\tDate_Signed\tChecked\r\n\r\n");
    for (const QStringList &row : rows)
        text += row.join(u'\t') + QStringLiteral("\r\n");
    return text;
}

} // namespace tallyfen
