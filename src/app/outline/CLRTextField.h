#pragma once

#include <QPlainTextEdit>

// The title editor of a task row: wraps like the row, commits on Return, and
// announces every change so the row can grow while the user types.
class CLRTextField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CLRTextField(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);

signals:
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
