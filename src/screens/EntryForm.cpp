#include "EntryForm.h"

#include "EntryMarker.h"
#include "PlainToolTip.h"
#include "ReadOnlyLook.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <map>

namespace tallyfen {

namespace {

QStringList numberedChoices(int first, int last)
{
    QStringList choices;
    for (int n = first; n <= last; ++n)
        choices.append(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
    return choices;
}

// Room for a number of average characters plus the frame and margins of a line edit. Texts
// typed in capitals need about a third more.
int widthFor(const QWidget *widget, int characters)
{
    return widget->fontMetrics().averageCharWidth() * characters + widget->fontMetrics().height();
}

constexpr int meaningRole = Qt::UserRole + 1;

// The list of a code shows each code with its meaning; the box itself shows the code alone.
class CodeMeaningDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static QString shown(const QString &code, const QString &meaning)
    {
        return code.trimmed().isEmpty() ? meaning : code + QStringLiteral("   ") + meaning;
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = shown(index.data(Qt::DisplayRole).toString(), index.data(meaningRole).toString());
    }
};

void showMeanings(QComboBox &combo, const QStringList &meanings)
{
    int widest = 0;
    for (int i = 0; i < combo.count() && i < meanings.size(); ++i) {
        combo.setItemData(i, meanings.at(i), meaningRole);
        const QString text = CodeMeaningDelegate::shown(combo.itemText(i), meanings.at(i));
        combo.setItemData(i, text, Qt::AccessibleTextRole);
        widest = std::max(widest, combo.fontMetrics().horizontalAdvance(text));
    }
    combo.setItemDelegate(new CodeMeaningDelegate(&combo));
    combo.view()->setMinimumWidth(widest + combo.fontMetrics().height() * 3);
}

} // namespace

EntryForm::EntryForm(const QList<EntryGroup> &groups, QWidget *parent) : QWidget(parent)
{
    std::map<int, QVBoxLayout *> columns;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (const EntryGroup &group : groups) {
        QVBoxLayout *&column = columns[group.column];
        if (!column) {
            column = new QVBoxLayout;
            row->addLayout(column);
        }
        column->addWidget(buildGroup(group));
    }
    for (auto &[index, column] : columns)
        column->addStretch();
    for (int i = 1; i < tabChain.size(); ++i)
        setTabOrder(tabChain[i - 1], tabChain[i]);
}

QWidget *EntryForm::buildGroup(const EntryGroup &group)
{
    QWidget *box = group.title.isEmpty() ? new QWidget(this) : new QGroupBox(group.title, this);
    if (!group.title.isEmpty())
        groups.insert(group.title, box);
    auto *grid = new QGridLayout(box);
    if (group.title.isEmpty())
        grid->setContentsMargins(0, 0, 0, 0);
    // The inputs of a group start at one left edge and keep their widths; each marker stands at
    // the same small distance after its own input. A field beside another takes the next column.
    grid->setColumnStretch(3, 1);
    for (const EntryField &field : group.fields) {
        table.append(field);
        const bool beside = field.besidePrevious && grid->rowCount() > 0;
        const int line = beside ? grid->rowCount() - 1 : grid->rowCount();
        const QString accessible = accessibleLabel(field.label);
        auto *cell = new QWidget(box);
        auto *cellRow = new QHBoxLayout(cell);
        cellRow->setContentsMargins(0, 0, 0, 0);
        auto *mark = new EntryMarker(accessible, cell);
        QWidget *widget;
        if (field.kind == EntryField::Kind::DateParts) {
            widget = new QWidget(cell);
            auto *parts = new QHBoxLayout(widget);
            parts->setContentsMargins(0, 0, 0, 0);
            const bool unknownAllowed = field.choices.contains(QStringLiteral("0000"));
            const int first = unknownAllowed ? 0 : 1;
            const QStringList names = field.inputNames();
            const QStringList partChoices[] = {numberedChoices(first, 31), numberedChoices(first, 12),
                                               field.choices};
            for (int part = 0; part < 3; ++part) {
                const QString partName = names[part].mid(field.name.size());
                QString help = field.help;
                help.replace(QStringLiteral("Day"), partName);
                parts->addWidget(buildInput(field, widget, names[part], help,
                                            accessible + u' ' + partName.toLower(), partChoices[part]));
                markers.insert(names[part], mark);
            }
        } else {
            widget = buildInput(field, cell, field.name, field.help, accessible, field.choices);
            markers.insert(field.name, mark);
        }
        cellRow->addWidget(widget);
        cellRow->addWidget(mark);
        if (field.kind == EntryField::Kind::Tick) {
            grid->addWidget(cell, line, 0, 1, 2, Qt::AlignLeft);
        } else if (beside) {
            grid->addWidget(cell, line, 2, Qt::AlignLeft);
        } else {
            auto *label = new QLabel(field.label, box);
            label->setBuddy(field.kind == EntryField::Kind::DateParts
                                ? inputs.value(field.inputNames().first())
                                : widget);
            grid->addWidget(label, line, 0);
            grid->addWidget(cell, line, 1, Qt::AlignLeft);
        }
    }
    return box;
}

QWidget *EntryForm::buildInput(const EntryField &field, QWidget *parent, const QString &name,
                               const QString &help, const QString &accessible, const QStringList &choices)
{
    QWidget *input = nullptr;
    switch (field.kind) {
    case EntryField::Kind::Choice:
    case EntryField::Kind::EditableChoice:
    case EntryField::Kind::DateParts: {
        auto *combo = new QComboBox(parent);
        combo->setEditable(field.kind != EntryField::Kind::Choice);
        // Typed text is the field's value; it never becomes a new choice.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(choices);
        if (!field.meanings.isEmpty())
            showMeanings(*combo, field.meanings);
        // Nothing is chosen until a record says so.
        combo->setCurrentIndex(-1);
        if (field.kind == EntryField::Kind::DateParts || field.width > 0) {
            int longest = field.width;
            // An editable list of long names keeps its width; its popup widens to show them.
            if (field.kind != EntryField::Kind::EditableChoice || field.width == 0) {
                for (const QString &choice : choices)
                    longest = std::max(longest, int(choice.size()));
            }
            combo->setMinimumContentsLength(longest);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        }
        if (combo->lineEdit())
            combo->lineEdit()->setAccessibleName(accessible);
        input = combo;
        break;
    }
    case EntryField::Kind::Tick:
        input = new QCheckBox(field.label, parent);
        break;
    case EntryField::Kind::Text:
    case EntryField::Kind::Amount:
    case EntryField::Kind::ReadOnly: {
        auto *edit = new QLineEdit(parent);
        if (field.kind == EntryField::Kind::ReadOnly)
            makeReadOnly(*edit);
        if (field.kind == EntryField::Kind::Amount)
            edit->setAlignment(Qt::AlignRight);
        if (field.width > 0)
            edit->setFixedWidth(widthFor(edit, field.width));
        input = edit;
        break;
    }
    }
    input->setObjectName(name);
    input->setToolTip(help);
    helps.insert(name, help);
    input->setAccessibleName(accessible);
    inputs.insert(name, input);
    tabChain.append(input);
    return input;
}

EntryMarker *EntryForm::addMarker(const QString &name, const QString &subject, QWidget *parent)
{
    auto *mark = new EntryMarker(subject, parent);
    markers.insert(name, mark);
    return mark;
}

const QColor EntryForm::errorTint(255, 210, 210);
const QColor EntryForm::warningTint(255, 234, 200);

void EntryForm::showFindings(const Findings &findings)
{
    clearMarkers();
    for (const Finding &finding : findings) {
        const QString name = QString::fromLatin1(finding.field);
        EntryMarker *mark = markers.value(name);
        if (!mark)
            continue;
        if (finding.isError())
            mark->showError(finding.message);
        else
            mark->showWarning(finding.message);
        if (!inputs.contains(name))
            continue;
        Flag &flag = flags[name];
        if (finding.isError() && !flag.error) {
            flag.error = true;
            flag.lines.clear();
        }
        if (finding.isError() == flag.error && !finding.message.isEmpty())
            flag.lines.append((flag.error ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) +
                              finding.message);
    }
    for (auto flag = flags.cbegin(); flag != flags.cend(); ++flag)
        showOnInput(flag.key(), inputs.value(flag.key()));
}

void EntryForm::showOnInput(const QString &name, QWidget *input)
{
    const Flag &flag = flags.value(name);
    const QString why = flag.lines.join(u'\n');
    const QString help = helps.value(name);
    input->setToolTip(plainToolTip(help.isEmpty() ? why : help + QStringLiteral("\n\n") + why));
    input->setAccessibleDescription(why);
    if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->lineEdit())
        combo->lineEdit()->setAccessibleDescription(why);
    QPalette tinted = input->palette();
    tinted.setColor(QPalette::Base, flag.error ? errorTint : warningTint);
    input->setPalette(tinted);
}

void EntryForm::clearMarkers()
{
    for (EntryMarker *mark : markers)
        mark->clear();
    for (auto flag = flags.cbegin(); flag != flags.cend(); ++flag) {
        QWidget *input = inputs.value(flag.key());
        input->setToolTip(helps.value(flag.key()));
        input->setAccessibleDescription(QString());
        if (auto *combo = qobject_cast<QComboBox *>(input); combo && combo->lineEdit())
            combo->lineEdit()->setAccessibleDescription(QString());
        input->setPalette(QPalette());
    }
    flags.clear();
}

bool EntryForm::focusFirstFlagged() const
{
    QWidget *firstWarning = nullptr;
    for (const EntryField &field : table) {
        for (const QString &name : field.inputNames()) {
            const auto flag = flags.constFind(name);
            QWidget *input = inputs.value(name);
            if (flag == flags.cend() || !input || !input->isEnabled())
                continue;
            if (auto *edit = qobject_cast<QLineEdit *>(input); edit && edit->isReadOnly())
                continue;
            if (flag->error) {
                input->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (!firstWarning)
                firstWarning = input;
        }
    }
    if (firstWarning)
        firstWarning->setFocus(Qt::OtherFocusReason);
    return firstWarning != nullptr;
}

} // namespace tallyfen
