#pragma once

#include <QDialog>

class QPushButton;

namespace tallyfen {

// About Tallyfen: the version and the ATO specifications the program follows.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QPushButton *checkForUpdateButton() const { return checkForUpdate; }
    QPushButton *downloadUpdateButton() const { return downloadUpdate; }
    QPushButton *visitWebsiteButton() const { return visitWebsite; }

private:
    QPushButton *checkForUpdate;
    QPushButton *downloadUpdate;
    QPushButton *visitWebsite;
};

} // namespace tallyfen
