#pragma once

#include <QPlainTextEdit>

// The title editor of a task row: wraps like the row, commits on Return, and
// announces every change so the row can grow while the user types. Keys held
// with Ctrl or Alt never type into it (CLRFieldKeys). Pasted or dropped text comes
// in on one line, as every title from outside (CLRTaskTitle).
class CLRTextField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CLRTextField(QWidget *parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString &text);
    // Room between the editor's edge and its text.
    void setTextMargins(const QMargins &margins) { setViewportMargins(margins); }

signals:
    void returnPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void alignToDirection();
};
