#pragma once

#include "empdupe/ValidateEmpdupe.h"

#include <QAbstractTableModel>

namespace tallyfen {

// The findings of an EMPDUPE file as a table: record, identifier, field, positions, severity and
// what is wrong. SortRole gives each column the value it sorts by, numbers for the record and the
// positions.
class EmpdupeFindingsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Record, Identifier, Field, Positions, Severity, Text, Payee, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    EmpdupeFindingsModel(QList<EmpdupeFinding> findings, QObject *parent);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<EmpdupeFinding> findings;
};

} // namespace tallyfen
