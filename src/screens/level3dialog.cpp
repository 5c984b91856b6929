// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "level3dialog.h"

#include "keyboardnavigator.h"
#include "level3controller.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// A grey dialog with a black border and rounded corners, black text, a white message box, and
// buttons with a gradient plus pressed and disabled looks; the constructor appends the keyboard
// focus style to it.
const char *const DialogStyle =
    "QDialog\n{\n\tbackground-color: rgb(203, 203, 203);\n\tborder: 1px solid black;\n\tborder-radius: "
    "10px;\n}\n\nQPlainTextEdit\n{\n\tcolor: black;\n}\nQTextEdit\n{\n        color: black;\n        "
    "background-color: white;\n}\n\nQPushButton\n{\n\theight: 40px;\n\tcolor: black;\n\tfont-weight: "
    "bold;\n\tbackground-color: QLinearGradient( x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFF, stop: 0.49 "
    "#B4B4B4, stop: 0.5 #AAA, stop: 1 #999);\n\tborder: 1px solid gray;\n\tborder-radius: "
    "5px;\n}\n\nQPushButton:pressed\n{\n\tbackground-color: QLinearGradient( x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop: 0 #FDC882, stop: 0.49 #FDCB8B, stop: 0.5 #FDCF91, stop: 1 #FFF);\n\tborder: 1px solid "
    "#FDCB8B;\n}\n\nQPushButton:!enabled\n{\n\tcolor: #C9C9C9;\n\tbackground-color: #BBB;\n\tborder: 1px "
    "solid gray;\n}\n\n";

} // namespace

// The parent is kept so that place() can find the screen the dialog belongs to.
Level3Dialog::Level3Dialog(QWidget *parent)
    : QDialog(parent, Qt::Popup | Qt::WindowStaysOnTopHint), m_parentWidget(parent)
{
    setObjectName(QStringLiteral("Level3Dialog"));
    setAutoFillBackground(true);
    // Only an initial size: place() at the end of the constructor sets the real geometry whenever
    // a screen is found.
    resize(309, 247);
    setWindowTitle(tr("Dialog"));
    // The focus rules come after the dialog's own, so for equal selectors they take precedence.
    setStyleSheet(QString::fromLatin1(DialogStyle) + KeyboardNavigator::focusStyleSheet());

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_label = new QTextEdit(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setReadOnly(true);
    m_label->setMinimumHeight(150);
    // The message has a minimum height of 150 px; a scroll bar appears only when the text runs
    // longer.
    m_label->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    verticalLayout->addWidget(m_label);
    m_l3Text = new QLineEdit(this);
    m_l3Text->setObjectName(QStringLiteral("l3Text"));
    // No predictive text, so the on-screen keyboard neither suggests nor changes the typed code.
    m_l3Text->setInputMethodHints(Qt::ImhNoPredictiveText);
    verticalLayout->addWidget(m_l3Text);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_okButton = new QPushButton(QStringLiteral("OK"), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_cancelButton = new QPushButton(tr("cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(m_okButton);
    horizontalLayout->addWidget(m_cancelButton);
    verticalLayout->addLayout(horizontalLayout);

    // Enter sends the code, Escape closes as Cancel does.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &Level3Dialog::submitL3Code);
    connect(m_cancelButton, &QPushButton::clicked, this, &Level3Dialog::closeDialog);
    place();
}

Level3Dialog::~Level3Dialog() = default;

// For a 400 x 800 portrait screen: width 300, height 400, at (50, 200). For 800 x 400 landscape:
// width 600, height 300, at (100, 50). A square screen counts as landscape, and int() truncates
// fractions.
QRect Level3Dialog::placement(const QSize &screen)
{
    const int w = screen.width();
    const int h = screen.height();
    const int width = int(0.75 * w);
    const int height = w < h ? int(0.5 * h) : int(0.75 * h);
    return {(w - width) / 2, (h - height) / 2, width, height};
}

void Level3Dialog::place()
{
    // Without a parent the primary screen is used; with no screen at all the geometry stays as it
    // was.
    QScreen *screen = m_parentWidget ? m_parentWidget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // placement works in screen-local coordinates; the shift by the screen's top-left corner puts
    // the dialog on the right screen of a multi-screen desktop.
    setGeometry(placement(screen->size()).translated(screen->geometry().topLeft()));
}

void Level3Dialog::setLocation(const QString &l3Location)
{
    m_location = l3Location;
    // Only the location is HTML-escaped, so any markup characters in it show as text; the
    // translated parts go in as HTML.
    m_label->setHtml(QStringLiteral("<html><body><font color=black>") + tr("level_3_message") +
                     QStringLiteral("</font><font color=red> ") + l3Location.toHtmlEscaped() +
                     QStringLiteral(" </font><font color=black>") + tr("level_3_message_end") +
                     QStringLiteral("</font></body></html>"));
    // The cell is in red for the eye; a screen reader needs it in the name of the dialog and of the field.
    const QString question =
        tr("level_3_message") + QLatin1Char(' ') + l3Location + QLatin1Char(' ') + tr("level_3_message_end");
    // The plain question uses the unescaped location, since accessible names are text and not
    // HTML.
    setAccessibleName(question);
    m_l3Text->setAccessibleName(question);
}

void Level3Dialog::submitL3Code()
{
    const QString code = m_l3Text->text();
    // With an empty code or no delegate, nothing is sent and the dialog stays open.
    if (code.isEmpty() || !m_delegate)
        return;
    Level3Controller::instance()->submitCode(code, m_delegate);
    // The typed code is not kept around for the next challenge.
    m_l3Text->clear();
    // accept() closes the dialog as Accepted, so the rejected signal that LoginWidget listens to
    // is not emitted on a submit.
    accept();
}

void Level3Dialog::closeDialog()
{
    // reject() emits QDialog::rejected; LoginWidget uses that signal to clear its loading status.
    reject();
}
