// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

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
    // destructive: Ok throws data away; Cancel takes Enter and the first focus, and a screen reader hears a
    // warning (set for good: screen readers take an object's role once).
    explicit ConfirmDialog(QWidget *parent = nullptr, bool destructive = false);
    ~ConfirmDialog() override;

    void setText(const QString &text);
    QString text() const;
    void setOkText(const QString &text);
    void setCancelText(const QString &text);
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    bool isDestructive() const { return m_destructive; }
    // The button the dialog opens on, the one Enter answers.
    QPushButton *safeButton() const;
    // Opens on the safe button and gives the focus back to where it was.
    int exec() override;
    // 75 % of the screen's width, centred on it.
    void placeOn(const QWidget *screen);

private:
    QPlainTextEdit *m_textEdit = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    bool m_destructive = false;
};
