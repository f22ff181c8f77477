#include "EntryBinding.h"

#include "EntryForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace tallyfen {

namespace {

const QString ticked = QStringLiteral("Yes");

} // namespace

void EntryBinding::load(const EntryTexts &texts) const
{
    for (const EntryField &field : form.fields()) {
        for (const QString &name : field.inputNames()) {
            QWidget *input = form.input(name);
            const QString text = texts.value(name);
            if (auto *edit = qobject_cast<QLineEdit *>(input))
                edit->setText(text);
            else if (auto *tick = qobject_cast<QCheckBox *>(input))
                tick->setChecked(text == ticked);
            else if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->isEditable())
                combo->setCurrentText(text);
            else if (combo)
                combo->setCurrentIndex(combo->findText(text));
        }
    }
}

EntryTexts EntryBinding::gather() const
{
    EntryTexts texts;
    for (const EntryField &field : form.fields()) {
        for (const QString &name : field.inputNames()) {
            QWidget *input = form.input(name);
            if (auto *edit = qobject_cast<QLineEdit *>(input))
                texts.insert(name, edit->text());
            else if (auto *tick = qobject_cast<QCheckBox *>(input))
                texts.insert(name, tick->isChecked() ? ticked : QString());
            else if (auto *combo = qobject_cast<QComboBox *>(input))
                texts.insert(name, combo->currentText());
        }
    }
    return texts;
}

} // namespace tallyfen
