// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pricealertdialog.h"

#include "alertstore.h"
#include "keyboardnavigator.h"

#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The focus style sheet is appended to this one in the constructor.
const char *const DialogStyle = "QDialog { background-color: rgb(203, 203, 203); border: 1px solid black;"
                                " border-radius: 10px; }\n"
                                "QLabel { color: black; }\n"
                                "QLabel#ErrorLabel { color: #B00000; font-weight: bold; }";

} // namespace

// m_existing is the alert already stored under the quote's key, if any. The three fields start
// from its conditions; without one they start empty.
PriceAlertDialog::PriceAlertDialog(const Quote &quote, AlertStore *store, QWidget *parent)
    : QDialog(parent), m_quote(quote), m_store(store), m_existing(store->alert(quote.key()))
{
    setObjectName(QStringLiteral("PriceAlertDialog"));
    setModal(true);
    setAutoFillBackground(true);
    setWindowTitle(tr("price_alert"));
    setAccessibleName(tr("price_alert") + QStringLiteral(": ") + quote.name());
    setStyleSheet(QString::fromLatin1(DialogStyle) + KeyboardNavigator::focusStyleSheet());

    auto *layout = new QVBoxLayout(this);
    // The symbol follows the name in parentheses only when there is one, for example "Name (SYM)".
    m_name = new QLabel(quote.symbol().isEmpty()
                            ? quote.name()
                            : quote.name() + QStringLiteral(" (") + quote.symbol() + QLatin1Char(')'),
                        this);
    m_name->setObjectName(QStringLiteral("NameLabel"));
    m_name->setWordWrap(true);
    layout->addWidget(m_name);
    // A blank last price is shown as "-" next to the currency.
    const QString last = quote.last().trimmed();
    m_price =
        new QLabel(tr("last_price").arg(last.isEmpty() ? QStringLiteral("-") : last, quote.currency()), this);
    m_price->setObjectName(QStringLiteral("PriceLabel"));
    layout->addWidget(m_price);

    m_form = new QFormLayout;
    layout->addLayout(m_form);
    m_rises = addField(tr("rises_to"), m_existing ? m_existing->risesTo() : std::nullopt);
    m_rises->setObjectName(QStringLiteral("RisesEdit"));
    m_falls = addField(tr("falls_to"), m_existing ? m_existing->fallsTo() : std::nullopt);
    m_falls->setObjectName(QStringLiteral("FallsEdit"));
    m_percent = addField(tr("change_beyond"), m_existing ? m_existing->changePercent() : std::nullopt);
    m_percent->setObjectName(QStringLiteral("PercentEdit"));

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("ErrorLabel"));
    m_error->setWordWrap(true);
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QHBoxLayout;
    m_okButton = new QPushButton(tr("Ok"), this);
    m_okButton->setObjectName(QStringLiteral("OkButton"));
    m_cancelButton = new QPushButton(tr("cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("CancelButton"));
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);

    // Ok is the default, so Enter also calls save. save closes the dialog only when the fields
    // make an alert.
    m_okButton->setDefault(true);
    connect(m_okButton, &QPushButton::clicked, this, &PriceAlertDialog::save);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

PriceAlertDialog::~PriceAlertDialog() = default;

// A value is written in the shortest form of the dialog's locale, so 12.5 shows as "12,5" in
// German. An unset condition leaves the field empty.
QLineEdit *PriceAlertDialog::addField(const QString &label, std::optional<double> value)
{
    auto *field = new QLineEdit(this);
    field->setAccessibleName(label);
    if (value)
        field->setText(locale().toString(*value, 'f', QLocale::FloatingPointShortest));
    m_form->addRow(label, field);
    return field;
}

// Sets ok to false only for text that does not parse. Empty text returns nothing with ok true,
// meaning the condition is unset.
std::optional<double> PriceAlertDialog::readField(const QLineEdit *field, bool &ok) const
{
    ok = true;
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Qt checks where group separators stand, so in German "430.15" is no number rather than 43015.
    const double value = locale().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Checks run in a fixed order and the first failure returns with its message. The order is: each
// field must parse (rises, falls, percent); at least one condition is needed; then come the limit
// rules. With last 100, rises 95 fails and falls 110 fails. rises 120 with falls 130 fails because
// falls must lie below rises. A percent of 0 or less fails.
PriceAlertDialog::Reading PriceAlertDialog::read() const
{
    Reading reading;
    bool ok = true;
    const std::optional<double> rises = readField(m_rises, ok);
    if (!ok)
        return {std::nullopt, tr("not_a_number").arg(m_rises->text().trimmed())};
    const std::optional<double> falls = readField(m_falls, ok);
    if (!ok)
        return {std::nullopt, tr("not_a_number").arg(m_falls->text().trimmed())};
    const std::optional<double> percent = readField(m_percent, ok);
    if (!ok)
        return {std::nullopt, tr("not_a_number").arg(m_percent->text().trimmed())};
    // All three empty is refused instead of saving an alert that can never fire.
    if (!rises && !falls && !percent)
        return {std::nullopt, tr("no_condition")};

    // When the last price does not parse, rise and fall are not compared with it; only the
    // remaining checks apply.
    const std::optional<double> last = PriceAlert::parseNumber(m_quote.last());
    const QString lastText = last ? locale().toString(*last, 'f', QLocale::FloatingPointShortest) : QString();
    if (rises && last && *rises <= *last)
        return {std::nullopt, tr("rises_not_above").arg(lastText)};
    if (falls && last && *falls >= *last)
        return {std::nullopt, tr("falls_not_below").arg(lastText)};
    // This reuses the falls_not_below message, with the typed rise limit as the bound.
    if (rises && falls && *falls >= *rises)
        return {std::nullopt, tr("falls_not_below").arg(m_rises->text().trimmed())};
    if (percent && *percent <= 0)
        return {std::nullopt, tr("percent_not_positive")};

    // Editing keeps the stored alert's other data; a new alert gets the quote's key. A cleared
    // field sets its condition to none.
    PriceAlert alert = m_existing ? *m_existing : PriceAlert(m_quote.key());
    alert.setSymbol(m_quote.symbol());
    alert.setName(m_quote.name());
    alert.setCurrency(m_quote.currency());
    alert.setRisesTo(rises);
    alert.setFallsTo(falls);
    alert.setChangePercent(percent);
    // New conditions wait afresh, measured from the price the user saw.
    alert.rearm();
    alert.setLastPrice(m_quote.last(), m_quote.lastChangePercent(), QDateTime::currentDateTime());
    reading.alert = alert;
    return reading;
}

void PriceAlertDialog::save()
{
    // On failure the message is shown and also set as the label's accessible name, and the dialog
    // stays open. On success the alert is put in the store and the dialog accepted.
    const Reading reading = read();
    if (!reading.alert) {
        m_error->setText(reading.error);
        m_error->show();
        m_error->setAccessibleName(reading.error);
        return;
    }
    m_store->put(*reading.alert);
    accept();
}

void PriceAlertDialog::placeOn(const QWidget *screen)
{
    // Without a screen the dialog keeps its size and place.
    if (!screen)
        return;
    // For example, a 400-pixel screen gives a dialog 300 pixels wide. The height comes from the
    // size hint, and the centre is taken in global coordinates.
    const int width = screen->width() * 3 / 4;
    resize(width, sizeHint().height());
    const QPoint centre = screen->mapToGlobal(screen->rect().center());
    move(centre.x() - width / 2, centre.y() - height() / 2);
}
