#include "PayeeListDecoration.h"

#include "PlainToolTip.h"
#include "app/PayeeListModel.h"
#include "checks/PayeeListSort.h"

#include <QApplication>
#include <QStyle>

namespace tallyfen {

PayeeListDecoration::PayeeListDecoration(QObject *parent)
    : QIdentityProxyModel(parent),
      errorIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical)),
      warningIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning))
{
}

QVariant PayeeListDecoration::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole) {
        if (index.column() == PayeeListSort::CheckedColumn)
            return QIdentityProxyModel::data(index, Qt::DisplayRole).toString() == u"Error" ? errorIcon
                                                                                            : QVariant();
        if (index.column() == PayeeListModel::ProblemColumn) {
            const QString severity =
                QIdentityProxyModel::data(index, PayeeListModel::SeverityRole).toString();
            return severity.isEmpty() ? QVariant() : severity == u"error" ? errorIcon : warningIcon;
        }
    }
    if (role == Qt::ToolTipRole && index.column() == PayeeListModel::ProblemColumn) {
        const QString tip = QIdentityProxyModel::data(index, role).toString();
        return tip.isEmpty() ? QVariant() : plainToolTip(tip);
    }
    return QIdentityProxyModel::data(index, role);
}

} // namespace tallyfen
