#pragma once

#include <QLineEdit>

namespace tallyfen {

// A read-only box that shows a folder's whole path: it widens to the path as far as a screen
// allows, and a path longer still loses its middle ("/srv/…/EMPDUPE files"), never its start
// or its end. The whole path is the tooltip and the accessible description.
class FolderPathBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit FolderPathBox(QWidget *parent = nullptr);

    void setPath(const QString &path);
    QString path() const { return fullPath; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Room taken by the frame and the inner margins, plus a character to spare.
    int chrome() const;
    void showPath();

    QString fullPath;
};

} // namespace tallyfen
