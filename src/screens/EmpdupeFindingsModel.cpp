#include "EmpdupeFindingsModel.h"

namespace tallyfen {

EmpdupeFindingsModel::EmpdupeFindingsModel(QList<EmpdupeFinding> findings, QObject *parent)
    : QAbstractTableModel(parent), findings(std::move(findings))
{
}

int EmpdupeFindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(findings.size());
}

int EmpdupeFindingsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EmpdupeFindingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != SortRole && role != Qt::ToolTipRole))
        return QVariant();
    const EmpdupeFinding &f = findings.at(index.row());
    switch (index.column()) {
    case Record:
        if (role == SortRole)
            return f.record;
        return f.record > 0 ? QVariant(f.record) : QVariant(QString());
    case Identifier:
        return f.identifier;
    case Field:
        return f.field;
    case Positions:
        if (role == SortRole)
            return f.firstPosition;
        return f.positions();
    case Severity:
        return f.severityText();
    case Text:
        return f.text;
    case Payee:
        return f.payee;
    default:
        return QVariant();
    }
}

QVariant EmpdupeFindingsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    static const QStringList titles = {QStringLiteral("Record"),   QStringLiteral("Identifier"),
                                       QStringLiteral("Field"),    QStringLiteral("Positions"),
                                       QStringLiteral("Severity"), QStringLiteral("What is wrong"),
                                       QStringLiteral("Payee")};
    return titles.value(section);
}

} // namespace tallyfen
