// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loginwidget.h"

#include "guicontroller.h"
#include "level3dialog.h"
#include "loginvc.h"
#include "menudialog.h"
#include "menulistwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// A word-wrapped label reports its height for the given width; any other label falls back to its
// size hint.
int preferredHeight(const QLabel *label, int width)
{
    return label->hasHeightForWidth() ? label->heightForWidth(width) : label->sizeHint().height();
}

// Both corners are inclusive: corners(5, 0, 94, 19) is 90 pixels wide and 20 high.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Checks each UTF-16 unit, so a character outside the BMP always fails, since its surrogates lie
// above 0xff; an empty string passes.
bool isLatin1(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xff; });
}

} // namespace

LoginWidget::LoginWidget(QWidget *parent) : CentralWidget(parent, true)
{
    setObjectName(QStringLiteral("LoginWidget"));
    setStyleSheet(QStringLiteral("QLabel\n{\n\tcolor:black;\n}"));
    leftButton()->setText(tr("Menu"));
    rightButton()->setText(tr("Login"));

    m_userEdit = new QLineEdit(this);
    m_userEdit->setObjectName(QStringLiteral("UserEdit"));
    // No automatic capital and no prediction, so the keyboard sends the name exactly as typed.
    m_userEdit->setInputMethodHints(Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);
    m_passwordEdit = new QLineEdit(this);
    m_passwordEdit->setObjectName(QStringLiteral("PasswordEdit"));
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    // Hidden-text hint together with Password echo, so neither the field nor the input method
    // shows or learns the password.
    m_passwordEdit->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText);

    m_headerLabel = new QLabel(tr("login_header"), this);
    m_headerLabel->setObjectName(QStringLiteral("HeaderLabel"));
    m_headerLabel->setWordWrap(true);
    m_footerLabel = new QLabel(tr("login_footer"), this);
    m_footerLabel->setObjectName(QStringLiteral("FooterLabel"));
    m_footerLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_footerLabel->setWordWrap(true);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("StatusLabel"));
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setStyleSheet(QStringLiteral("QLabel\n{\n\tcolor:red;\n}"));
    m_userCaption = new QLabel(tr("username"), this);
    m_userCaption->setObjectName(QStringLiteral("UserCaption"));
    m_passwordCaption = new QLabel(tr("password"), this);
    m_passwordCaption->setObjectName(QStringLiteral("PasswordCaption"));
    // The header says why to log in, and so that nobody is: a screen reader reads it with the first field.
    m_userEdit->setAccessibleDescription(m_headerLabel->text());
    // The captions name their fields for a screen reader.
    m_userCaption->setBuddy(m_userEdit);
    m_passwordCaption->setBuddy(m_passwordEdit);

    m_menu = new MenuListWidget(this);
    m_menu->addDefaultEntries();
    menuDialog()->setMenuList(m_menu);

    connect(leftButton(), &QPushButton::clicked, this, &CentralWidget::handleMenuButton);
    connect(rightButton(), &QPushButton::clicked, this, &LoginWidget::handleLoginButton);
    // Enter submits the form; in the user name field it first goes on to an empty password.
    connect(m_userEdit, &QLineEdit::returnPressed, this, [this] {
        // An empty password takes the focus first; otherwise a login starts only while the button
        // is enabled, so a login already under way is not started twice.
        if (m_passwordEdit->text().isEmpty())
            m_passwordEdit->setFocus(Qt::TabFocusReason);
        else if (rightButton()->isEnabled())
            handleLoginButton();
    });
    connect(m_passwordEdit, &QLineEdit::returnPressed, this, [this] {
        if (rightButton()->isEnabled())
            handleLoginButton();
    });
    // Places the fields once at construction; later layouts come from setStatus and from the base
    // class.
    layoutButtons();
}

LoginWidget::~LoginWidget() = default;

void LoginWidget::refresh()
{
}

void LoginWidget::layoutButtons()
{
    CentralWidget::layoutButtons();
    const int w = getWidth();
    const int h = getHeight();
    // Row height r is two thirds of the line edit's preferred height: a hint of 30 gives r = 20.
    const int r = 2 * m_userEdit->sizeHint().height() / 3;

    // Asked for the width w - 10, the same width the label's geometry gets on the next line (x 5
    // to w - 6).
    const int headerHeight = preferredHeight(m_headerLabel, w - 10);
    m_headerLabel->setGeometry(corners(5, 0, w - 6, headerHeight - 1));
    const int y = headerHeight;

    m_userCaption->setGeometry(corners(5, y, w / 2 - 6, y + r - 1));
    // 2 * (w / 2) rounds an odd width down: for w = 321 the field runs from x 160 to 314, the same
    // as for w = 320.
    m_userEdit->setGeometry(corners(w / 2, y, 2 * (w / 2) - 6, y + r - 1));
    // The second row starts 5 pixels below the first; the content below it starts straight after.
    const int y2 = y + r + 5;
    m_passwordCaption->setGeometry(corners(5, y2, w / 2 - 6, y2 + r - 1));
    m_passwordEdit->setGeometry(corners(w / 2, y2, 2 * (w / 2) - 6, y2 + r - 1));
    int y3 = y2 + r;

    // A blank or all-space status is hidden and takes no room, so the footer moves up.
    if (!m_statusLabel->text().trimmed().isEmpty()) {
        const int statusHeight = preferredHeight(m_statusLabel, w - 10);
        m_statusLabel->setGeometry(corners(5, y3, w - 6, y3 + statusHeight - 1));
        m_statusLabel->show();
        y3 += statusHeight;
    } else {
        m_statusLabel->hide();
    }

    const int buttonsHeight = qMax(leftButton()->sizeHint().height(), rightButton()->sizeHint().height());
    // The room left between the content and the taller of the two buttons' preferred heights,
    // counted from the bottom of the widget.
    const int space = h - buttonsHeight - y3;
    if (space >= r) {
        m_footerLabel->setGeometry(corners(5, y3, w - 6, y3 + space - 1));
        m_footerLabel->show();
    } else {
        // No room left above the buttons: the footer gives way instead of overlapping them.
        m_footerLabel->setGeometry(QRect());
        m_footerLabel->hide();
    }
}

void LoginWidget::resizeEvent(QResizeEvent *event)
{
    CentralWidget::resizeEvent(event);
    // The dialog's placement depends on the screen size, so it is recomputed on every resize of
    // this widget.
    if (m_level3Dialog)
        m_level3Dialog->place();
}

// Relayout, because the status label's presence and height shift everything below it.
void LoginWidget::setStatus(const QString &text)
{
    m_statusLabel->setText(text);
    layoutButtons();
}

void LoginWidget::handleLoginButton()
{
    // The button stays disabled until a failure, a level-3 request or an input error enables it
    // again.
    rightButton()->setEnabled(false);
    setStatus(tr("loading"));
    // repaint paints at once rather than on a later event loop pass, so the loading text shows
    // before the checks and the login call below.
    repaint();

    const QString user = m_userEdit->text();
    const QString password = m_passwordEdit->text();
    // A name of spaces names nobody; a password of spaces is the bank's to judge.
    if (user.trimmed().isEmpty() || password.isEmpty()) {
        setStatus(tr("loginpassword_missing"));
        // Nothing was sent, so the button comes back at once.
        rightButton()->setEnabled(true);
        return;
    }
    // Credentials travel as Latin-1: a character beyond it would arrive changed, so nothing is sent.
    if (!isLatin1(user) || !isLatin1(password)) {
        setStatus(tr("credentials_not_latin1"));
        rightButton()->setEnabled(true);
        return;
    }
    LoginVC *controller = LoginVC::instance();
    // Connected before the login starts, so that an answer given at once is not lost.
    connect(controller, &LoginVC::signalLoginControllerDidLoginWithSuccess, this,
            &LoginWidget::slotLoginSuccess, Qt::UniqueConnection);
    connect(controller, &LoginVC::signalLoginControllerDidLoginFail, this, &LoginWidget::slotLoginFailed,
            Qt::UniqueConnection);
    connect(controller, &LoginVC::signalLoginControllerDidAskForLevel3, this, &LoginWidget::slotAskL3,
            Qt::UniqueConnection);
    controller->login(user, password);
}

void LoginWidget::slotLoginSuccess()
{
    // The GUI controller is asked for the login tab again; which screen it then shows is its
    // decision.
    GUIController::instance()->showWidget(Tab::Login);
}

void LoginWidget::slotLoginFailed(const QString &message)
{
    // The controller's message replaces "loading" and is shown in the status label's red.
    rightButton()->setEnabled(true);
    setStatus(message);
}

void LoginWidget::slotAskL3(const QString &l3Location)
{
    rightButton()->setEnabled(true);
    // The dialog is made once and reused; its delegate is LoginVC, which receives the submitted
    // code.
    if (!m_level3Dialog) {
        m_level3Dialog = new Level3Dialog(this);
        m_level3Dialog->setDelegate(LoginVC::instance());
        // A challenge put aside ends the login: nothing is loading any more.
        connect(m_level3Dialog, &QDialog::rejected, this, [this] {
            // The status is cleared only while it still reads "loading", so a failure message set
            // in the meantime stays.
            if (m_statusLabel->text() == tr("loading"))
                setStatus(QString());
        });
    } else {
        // A new dialog places itself in its constructor; a reused one is placed again, since the
        // screen may have changed.
        m_level3Dialog->place();
    }
    // Set on every request, so the text and both accessible names name the cell asked for this
    // time.
    m_level3Dialog->setLocation(l3Location);
    m_level3Dialog->show();
}
