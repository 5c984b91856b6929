// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialog.h"

#include "accessiblefactory.h"
#include "keyboardnavigator.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The dialog's own style sheet, for the frame, the text and the buttons; the constructor appends
// the keyboard focus rules to it.
const char *const DialogStyle =
    "QDialog\n{\n\tbackground-color: rgb(203, 203, 203);\n\tborder: 1px solid black;\n\tborder-radius: "
    "10px;\n}\n\n"
    "QPlainTextEdit\n{\n\tcolor: black;\n        background-color: white\n}\n\n"
    "QPushButton\n{\n\theight: 40px;\n\tcolor: black;\n\tfont-weight: bold;\n\tbackground-color: "
    "QLinearGradient( "
    "x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF, stop: 0.49 #B4B4B4, stop: 0.5 #AAA, stop: 1 #999);\n\tborder: "
    "1px "
    "solid gray;\n\tborder-radius: 5px;\n}\n\n"
    "QPushButton:pressed\n{\n\tbackground-color: QLinearGradient( x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#FDC882, "
    "stop: 0.49 #FDCB8B, stop: 0.5 #FDCF91, stop: 1 #FFF);\n\tborder: 1px solid #FDCB8B;\n}\n\n"
    "QPushButton:!enabled\n{\n\tcolor: #C9C9C9;\n\tbackground-color: #BBB;\n\tborder: 1px solid gray;\n}";

} // namespace

// A popup window: a click outside closes it, which ends exec() without an Ok.
ConfirmDialog::ConfirmDialog(QWidget *parent, bool destructive)
    : QDialog(parent, Qt::Popup | Qt::WindowStaysOnTopHint), m_destructive(destructive)
{
    AccessibleFactory::install();
    setObjectName(QStringLiteral("ConfirmDialog"));
    // placeOn() replaces the width and only lowers the 300 height to fit the screen.
    resize(400, 300);
    setAutoFillBackground(true);
    setModal(true);
    setWindowTitle(tr("Dialog"));
    // The focus rules come after the dialog's own, so where both match equally they win.
    setStyleSheet(QString::fromLatin1(DialogStyle) + KeyboardNavigator::focusStyleSheet());

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_textEdit = new QPlainTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("TextEdit"));
    // Read-only and without drops, so the question can be scrolled and copied but not changed.
    m_textEdit->setReadOnly(true);
    m_textEdit->setAcceptDrops(false);
    verticalLayout->addWidget(m_textEdit);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("HorizontalLayout"));
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("OkButton"));
    m_cancelButton = new QPushButton(tr("cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    horizontalLayout->addWidget(m_okButton);
    horizontalLayout->addWidget(m_cancelButton);
    verticalLayout->addLayout(horizontalLayout);

    // Enter answers the focused button, else Ok; Escape Cancel.
    m_okButton->setDefault(true);
    // Ok ends exec() with Accepted, Cancel with Rejected.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ConfirmDialog::~ConfirmDialog() = default;

void ConfirmDialog::setText(const QString &text)
{
    m_textEdit->setPlainText(text);
    // The question is also the dialog's accessible name.
    setAccessibleName(text);
}

QString ConfirmDialog::text() const
{
    return m_textEdit->toPlainText();
}

QPushButton *ConfirmDialog::safeButton() const
{
    // A destructive dialog whose Cancel is hidden falls back to Ok, so it always opens on a button
    // that is not hidden.
    return m_destructive && !m_cancelButton->isHidden() ? m_cancelButton : m_okButton;
}

int ConfirmDialog::exec()
{
    // Guarded, because the widget that had the focus may be deleted while the dialog runs.
    QPointer<QWidget> before = QApplication::focusWidget();
    QPushButton *safe = safeButton();
    // Reset on every exec(), overriding the constructor's default on Ok when the dialog is
    // destructive.
    m_okButton->setDefault(safe == m_okButton);
    m_cancelButton->setDefault(safe == m_cancelButton);
    // Whatever had the focus the last time, the question opens on its safe answer.
    safe->setFocus(Qt::PopupFocusReason);
    const int answer = QDialog::exec();
    // The focus goes back only if the old widget still exists and is shown.
    if (before && before->isVisible())
        before->setFocus(Qt::PopupFocusReason);
    return answer;
}

void ConfirmDialog::setOkText(const QString &text)
{
    m_okButton->setText(text);
}

void ConfirmDialog::setCancelText(const QString &text)
{
    m_cancelButton->setText(text);
}

void ConfirmDialog::placeOn(const QWidget *screen)
{
    if (!screen)
        return;
    // E.g. a 480 by 800 screen gives a dialog 360 wide, centred on the screen's global centre; the
    // dialog is a top-level window, hence the mapping.
    const int width = int(screen->width() * 0.75);
    // The dialog's present height is used, so a height lowered for a short screen is not grown
    // back on a taller one.
    const int height = qMin(this->height(), screen->height());
    const QPoint centre = screen->mapToGlobal(screen->rect().center());
    setGeometry(centre.x() - width / 2, centre.y() - height / 2, width, height);
}
