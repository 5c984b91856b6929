// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pricealert.h"
#include "quote.h"

#include <QDialog>

#include <optional>

class AlertStore;
class QLabel;
class QLineEdit;
class QPushButton;

// Sets or edits the price alert of one instrument: its name and last price, and three optional conditions
// typed in the user's locale. Ok saves only conditions that make sense and says in the dialog what does
// not.
class PriceAlertDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PriceAlertDialog)

public:
    // What the fields make: an alert, or why none.
    struct Reading
    {
        std::optional<PriceAlert> alert;
        QString error;
    };

    PriceAlertDialog(const Quote &quote, AlertStore *store, QWidget *parent = nullptr);
    ~PriceAlertDialog() override;

    Reading read() const;

    QLabel *nameLabel() const { return m_name; }
    QLabel *priceLabel() const { return m_price; }
    QLineEdit *risesEdit() const { return m_rises; }
    QLineEdit *fallsEdit() const { return m_falls; }
    QLineEdit *percentEdit() const { return m_percent; }
    QLabel *errorLabel() const { return m_error; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    // Centred on the screen, three quarters of its width.
    void placeOn(const QWidget *screen);

public Q_SLOTS:
    // Saves and closes when the fields make an alert; otherwise shows why and stays.
    void save();

private:
    QLineEdit *addField(const QString &label, std::optional<double> value);
    std::optional<double> readField(const QLineEdit *field, bool &ok) const;

    Quote m_quote;
    AlertStore *m_store;
    std::optional<PriceAlert> m_existing;
    QLabel *m_name = nullptr;
    QLabel *m_price = nullptr;
    QLineEdit *m_rises = nullptr;
    QLineEdit *m_falls = nullptr;
    QLineEdit *m_percent = nullptr;
    QLabel *m_error = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    class QFormLayout *m_form = nullptr;
};
