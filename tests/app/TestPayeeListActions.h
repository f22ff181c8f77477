#pragma once

#include <QObject>

class TestPayeeListActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillRecountsAndSortsByID();
    void headingSortsNumbersAndText();
    void ticksStayWithTheirPayees();
    void checkAllListsErrorsFirst();
    void unCheckAll();
    void deleteTicked_data();
    void deleteTicked();
    void deleteNeedsPayeesAndTicks();
    void editChoice();
    void oneTickCommands_data();
    void oneTickCommands();
    void empdupeFileOnlyBox_data();
    void empdupeFileOnlyBox();
    void copyOfTwoPayees();
    void errorsOnlyKeepsTheOrder();
    void problemColumnFollowsThePayees();
};
