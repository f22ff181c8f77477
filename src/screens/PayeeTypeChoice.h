#pragma once

#include "transfer/PayeeColumns.h"

#include <QGroupBox>

#include <optional>

class QButtonGroup;

namespace tallyfen {

// The three payment summary types offered as choices under a title, none chosen at first.
class PayeeTypeChoice : public QGroupBox
{
    Q_OBJECT

public:
    PayeeTypeChoice(const QString &title, QWidget *parent = nullptr);

    std::optional<PayeeFileType> chosen() const;
    void clear();

private:
    QButtonGroup *choices;
};

} // namespace tallyfen
