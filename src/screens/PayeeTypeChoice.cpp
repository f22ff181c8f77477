#include "PayeeTypeChoice.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallyfen {

PayeeTypeChoice::PayeeTypeChoice(const QString &title, QWidget *parent)
    : QGroupBox(title, parent), choices(new QButtonGroup(this))
{
    setAccessibleName(title);
    auto *layout = new QVBoxLayout(this);
    const std::pair<const char *, PayeeFileType> types[] = {
        {"Individual Non Business (INB)", PayeeFileType::INB},
        {"Eligible Termination Payment (ETP)", PayeeFileType::ETP},
        {"Business and PS Income (BUS)", PayeeFileType::BUS}};
    for (const auto &[label, type] : types) {
        auto *choice = new QRadioButton(QString::fromLatin1(label), this);
        choice->setObjectName(payeeTypeCode(type));
        choice->setAccessibleName(choice->text());
        choices->addButton(choice, int(type));
        layout->addWidget(choice);
    }
}

std::optional<PayeeFileType> PayeeTypeChoice::chosen() const
{
    const int id = choices->checkedId();
    if (id < 0)
        return std::nullopt;
    return PayeeFileType(id);
}

void PayeeTypeChoice::clear()
{
    // An exclusive group keeps one choice; lifting the rule for a moment clears them all.
    choices->setExclusive(false);
    for (QAbstractButton *choice : choices->buttons())
        choice->setChecked(false);
    choices->setExclusive(true);
}

} // namespace tallyfen
