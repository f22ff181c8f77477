#pragma once

#include <QIcon>
#include <QIdentityProxyModel>

namespace tallyfen {

// What the payee lists show beyond the texts of their model: an icon beside "Error" in the
// Checked column and beside each problem, so that a payee in error is told by more than colour,
// and the Problem tooltip as plain text whatever names it quotes.
class PayeeListDecoration : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit PayeeListDecoration(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QIcon errorIcon;
    QIcon warningIcon;
};

} // namespace tallyfen
