#include "FolderPathBox.h"
#include "ReadOnlyLook.h"

#include <QDir>
#include <QStyle>

namespace tallyfen {

namespace {
// Within these the box grows with its path: at 96 DPI the widest still leaves the Preferences
// screen narrower than a 1366-pixel display.
constexpr int fewestCharacters = 48;
constexpr int mostCharacters = 90;
} // namespace

FolderPathBox::FolderPathBox(QWidget *parent) : QLineEdit(parent)
{
    makeReadOnly(*this);
}

void FolderPathBox::setPath(const QString &path)
{
    fullPath = QDir::toNativeSeparators(path);
    setToolTip(fullPath);
    setAccessibleDescription(fullPath);
    updateGeometry();
    showPath();
}

int FolderPathBox::chrome() const
{
    return 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) + 4 +
           fontMetrics().averageCharWidth();
}

QSize FolderPathBox::sizeHint() const
{
    const int character = fontMetrics().averageCharWidth();
    const int wanted = fontMetrics().horizontalAdvance(fullPath) + chrome();
    return {qBound(fewestCharacters * character, wanted, mostCharacters * character),
            QLineEdit::sizeHint().height()};
}

QSize FolderPathBox::minimumSizeHint() const
{
    return {fewestCharacters * fontMetrics().averageCharWidth(), QLineEdit::minimumSizeHint().height()};
}

void FolderPathBox::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    showPath();
}

void FolderPathBox::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    showPath();
}

void FolderPathBox::showPath()
{
    // Until the box is shown it has no width to fit the path into.
    if (!isVisible()) {
        setText(fullPath);
        return;
    }
    setText(fontMetrics().elidedText(fullPath, Qt::ElideMiddle, width() - chrome()));
    setCursorPosition(0);
}

} // namespace tallyfen
