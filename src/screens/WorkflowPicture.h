#pragma once

#include <QWidget>

namespace tallyfen {

// The outline of the Tallyfen process: the seven steps of the main view, from the Payer to the
// generated files, drawn so that it stays sharp at any screen scale.
class WorkflowPicture : public QWidget
{
    Q_OBJECT

public:
    explicit WorkflowPicture(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {640, 560}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tallyfen
