#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The modal question of a screen: a text with Ok and Cancel.
class ConfirmDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConfirmDialog)

public:
    explicit ConfirmDialog(QWidget *parent = nullptr);
    ~ConfirmDialog() override;

    void setText(const QString &text);
    QString text() const;
    void setOkText(const QString &text);
    void setCancelText(const QString &text);
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // 75 % of the screen's width, centred on it.
    void placeOn(const QWidget *screen);

private:
    QPlainTextEdit *m_textEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
