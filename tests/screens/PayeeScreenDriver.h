#pragma once

#include "screens/EntryForm.h"
#include "screens/EntryMarker.h"
#include "screens/PayeeScreen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace tallyfen {

// Drives a payee screen as a user does: types into its inputs by field name, presses its
// buttons and reads the markers it shows.
class PayeeScreenDriver
{
public:
    explicit PayeeScreenDriver(PayeeScreen &screen) : screen(screen) {}

    QLineEdit *textBox(const QString &name) const
    {
        QWidget *input = screen.form().input(name);
        if (auto *combo = qobject_cast<QComboBox *>(input))
            return combo->lineEdit();
        return qobject_cast<QLineEdit *>(input);
    }

    // Replaces what the input shows by the text, key by key.
    void type(const QString &name, const QString &text) const
    {
        QLineEdit *box = textBox(name);
        QVERIFY2(box, qPrintable(name));
        box->clear();
        QTest::keyClicks(box, text);
    }

    // "Field=text" pairs, typed in turn.
    void typeAll(const QStringList &pairs) const
    {
        for (const QString &pair : pairs) {
            const qsizetype equals = pair.indexOf(u'=');
            type(pair.left(equals), pair.mid(equals + 1));
        }
    }

    QAbstractButton *button(const QString &text) const
    {
        for (QAbstractButton *candidate : screen.findChildren<QAbstractButton *>()) {
            if (candidate->text() == text)
                return candidate;
        }
        return nullptr;
    }

    void click(const QString &text) const
    {
        QAbstractButton *target = button(text);
        QVERIFY2(target, qPrintable(text));
        QTest::mouseClick(target, Qt::LeftButton);
    }

    // The markers shown, as "Field:E" or "Field:W" (a date by its table name), sorted; the
    // markers of the group labels by their names.
    QStringList markers() const
    {
        QStringList shown;
        const auto add = [&shown](const QString &name, const EntryMarker *marker) {
            if (marker && marker->isVisible())
                shown.append(name + (marker->state() == EntryMarker::State::Error ? QStringLiteral(":E")
                                                                                  : QStringLiteral(":W")));
        };
        for (const EntryField &field : screen.form().fields())
            add(field.name, screen.form().marker(field.inputNames().first()));
        for (const char *group : {"Check999999", "AmountValidation", "IgnoreWarnings"})
            add(QLatin1String(group), screen.form().marker(QLatin1String(group)));
        shown.sort();
        return shown;
    }

private:
    PayeeScreen &screen;
};

} // namespace tallyfen
