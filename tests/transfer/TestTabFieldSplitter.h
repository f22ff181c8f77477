#pragma once

#include <QObject>

class TestTabFieldSplitter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void fieldsOutliveTheirLineWhileUnquoted();
    void stopsPastTheLargestCount_data();
    void stopsPastTheLargestCount();
};
