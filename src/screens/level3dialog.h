// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QRect>

class Level3ControllerDelegate;
class QLineEdit;
class QPushButton;
class QTextEdit;

// Asks for the code printed in one cell of the user's card and hands it to the level-3 controller.
class Level3Dialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Level3Dialog)

public:
    explicit Level3Dialog(QWidget *parent = nullptr);
    ~Level3Dialog() override;

    void setDelegate(Level3ControllerDelegate *delegate) { m_delegate = delegate; }
    Level3ControllerDelegate *delegate() const { return m_delegate; }
    void setLocation(const QString &l3Location);
    QString location() const { return m_location; }

    // Three quarters of the screen wide, a half (portrait) or three quarters (landscape) high, centred.
    static QRect placement(const QSize &screen);
    // Moves the dialog to its place on the screen it is shown on.
    void place();

    QTextEdit *label() const { return m_label; }
    QLineEdit *codeEdit() const { return m_l3Text; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

public Q_SLOTS:
    void closeDialog();
    void submitL3Code();

private:
    QWidget *m_parentWidget;
    Level3ControllerDelegate *m_delegate = nullptr;
    QString m_location;
    QTextEdit *m_label = nullptr;
    QLineEdit *m_l3Text = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
