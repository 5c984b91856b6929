// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alertholdmenulistwidget.h"
#include "alertlistwidget.h"
#include "alertstore.h"
#include "dataprovider.h"
#include "guicontroller.h"
#include "holdmenudialog.h"
#include "menulistwidget.h"
#include "pricealertdialog.h"
#include "quotedetailsmenulistwidget.h"
#include "quotedetailswidget.h"
#include "quotelist.h"
#include "screensfixture.h"
#include "settingslistwidget.h"
#include "settingswidget.h"
#include "translation.h"
#include "viewdispatcher.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The one quote used throughout; its last price of 429.5 is what the dialog's range checks and
// messages compare against.
Quote salomon()
{
    Quote quote;
    quote.setKey(QStringLiteral("salo"));
    quote.setSymbol(QStringLiteral("SALO"));
    quote.setName(QStringLiteral("Salomon AG"));
    quote.setLast(QStringLiteral("429.5"));
    quote.setLastChangePercent(QStringLiteral("0.12 %"));
    quote.setCurrency(QStringLiteral("CHF"));
    return quote;
}

// Clears the field, then sends real key clicks so the field receives the text as typed; empty text
// leaves it empty.
void type(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

} // namespace

// Setting, listing and removing price alerts on the screens: the dialog's reading of numbers in the user's
// locale and its checks, the details menu's entry and the alert list opened from the settings.
class TestPriceAlertDialog : public QObject
{
    Q_OBJECT

private:
    ScreensFixture m_fixture;

    // Removes every stored alert by key, so each test starts with an empty store.
    void clearAlerts()
    {
        for (const PriceAlert &alert : AlertStore::instance()->alerts())
            AlertStore::instance()->remove(alert.key());
    }

private Q_SLOTS:
    // Runs once: configures the fixture's server address and starts the fixture.
    void initTestCase()
    {
        // Nothing listens here; the screens never need an answer.
        ScreensFixture::configure(QStringLiteral("127.0.0.1:9"));
        m_fixture.start();
    }

    // Runs before every test function and every data row, so no alert or locale carries over from
    // the row before.
    void init()
    {
        clearAlerts();
        // Rows then set their own locale; other tests run under US English.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void fieldsAreReadAndChecked_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("rises");
        QTest::addColumn<QString>("falls");
        QTest::addColumn<QString>("percent");
        // Also the exact text expected on the error label.
        QTest::addColumn<QString>("error"); // empty: saved
        // The rises value expected in the store, or an invalid QVariant when nothing is saved.
        QTest::addColumn<QVariant>("risesTo");

        QTest::newRow("English point") << "en_US"
                                       << "430.15"
                                       << ""
                                       << ""
                                       << "" << QVariant(430.15);
        QTest::newRow("German comma") << "de_DE"
                                      << "430,15"
                                      << ""
                                      << ""
                                      << "" << QVariant(430.15);
        // In German the point groups thousands and the comma is the decimal mark, so 1.430,15
        // reads as 1430.15.
        QTest::newRow("German grouping") << "de_DE"
                                         << "1.430,15"
                                         << ""
                                         << ""
                                         << "" << QVariant(1430.15);
        QTest::newRow("French comma") << "fr_FR"
                                      << "430,15"
                                      << ""
                                      << ""
                                      << "" << QVariant(430.15);
        // Swiss German uses the point as its decimal mark, so 430.15 is accepted here.
        QTest::newRow("Swiss German point") << "de_CH"
                                            << "430.15"
                                            << ""
                                            << ""
                                            << "" << QVariant(430.15);
        // The same text that passes for en_US and de_CH is refused under de_DE.
        QTest::newRow("German point is no decimal") << "de_DE"
                                                    << "430.15"
                                                    << ""
                                                    << ""
                                                    << "\u201c430.15\u201d is not a number." << QVariant();
        // Only the rises value is compared below; the falls of 400 and the 3 percent must just
        // pass the checks.
        QTest::newRow("all three") << "en_US"
                                   << "450"
                                   << "400"
                                   << "3"
                                   << "" << QVariant(450.0);
        QTest::newRow("nothing") << "en_US"
                                 << ""
                                 << ""
                                 << ""
                                 << "Enter at least one condition." << QVariant();
        QTest::newRow("text") << "en_US"
                              << ""
                              << "soon"
                              << ""
                              << "\u201csoon\u201d is not a number." << QVariant();
        // 420 is not above the last price of 429.5, and the message quotes that price.
        QTest::newRow("rises below the last price")
            << "en_US"
            << "420"
            << ""
            << ""
            << "\u201cRises to\u201d must be above the last price (429.5)." << QVariant();
        // 430 is not below the last price of 429.5.
        QTest::newRow("falls above the last price")
            << "en_US"
            << ""
            << "430"
            << ""
            << "\u201cFalls to\u201d must be below 429.5." << QVariant();
        QTest::newRow("negative percent") << "en_US"
                                          << ""
                                          << ""
                                          << "-2"
                                          << "The change must be a percentage above 0." << QVariant();
    }

    void fieldsAreReadAndChecked()
    {
        QFETCH(QString, locale);
        QFETCH(QString, rises);
        QFETCH(QString, falls);
        QFETCH(QString, percent);
        QFETCH(QString, error);
        QFETCH(QVariant, risesTo);

        // Set before the dialog is built, so the dialog reads the fields in this row's locale.
        QLocale::setDefault(QLocale(locale));
        PriceAlertDialog dialog(salomon(), AlertStore::instance());
        dialog.show();
        type(dialog.risesEdit(), rises);
        type(dialog.fallsEdit(), falls);
        type(dialog.percentEdit(), percent);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

        // The alert is looked up by the quote's key, salo.
        const std::optional<PriceAlert> stored = AlertStore::instance()->alert(QStringLiteral("salo"));
        // On an error the dialog stays open, shows the exact message and stores nothing.
        if (!error.isEmpty()) {
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.errorLabel()->isVisible());
            QCOMPARE(dialog.errorLabel()->text(), error);
            QVERIFY(!stored);
            return;
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(stored);
        QCOMPARE(stored->risesTo(), std::optional<double>(risesTo.toDouble()));
        QVERIFY(stored->isArmed());
        // The stored alert keeps the quote's last price of 429.5.
        QCOMPARE(stored->lastPrice(), std::optional<double>(429.5));
    }

    void germanDialogSpeaksGermanAndShowsTheComma()
    {
        QTranslator qt;
        QTranslator app;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(
            Translation::installTranslations(qApp, &qt, &app, QLocale(QLocale::German, QLocale::Germany)));
        // An alert stored beforehand makes the dialog open with its value filled in, shown with
        // the German comma.
        PriceAlert existing(QStringLiteral("salo"));
        existing.setRisesTo(430.15);
        AlertStore::instance()->put(existing);

        PriceAlertDialog dialog(salomon(), AlertStore::instance());
        QCOMPARE(dialog.risesEdit()->text(), QStringLiteral("430,15"));
        // The price label shows the quote's last price as it came, with a point, while the error
        // message below writes it with a comma.
        QCOMPARE(dialog.priceLabel()->text(), QStringLiteral("Letzter Kurs: 429.5 CHF"));
        dialog.show();
        type(dialog.risesEdit(), QStringLiteral("420,5"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(dialog.errorLabel()->text(),
                 QStringLiteral("\u00abSteigt auf\u00bb muss über dem letzten Kurs (429,5) liegen."));
        // Removing both translators lets later tests run in English again.
        QCoreApplication::removeTranslator(&app);
        QCoreApplication::removeTranslator(&qt);
    }

    void detailsMenuOpensTheDialog()
    {
        QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
        {
            // The list is changed under its lock, and it takes the newly allocated quote.
            QMutexLocker locker(list);
            list->clear();
            list->append(new Quote(salomon()));
        }
        GUIController::instance()->showQuoteDetailsWidget(ListId::Quotes, 0);
        auto *details = m_fixture.current<QuoteDetailsWidget>();
        QVERIFY(details);
        MenuListWidget *menu = details->menuDialog()->menuList();
        const int entry = ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::SetPriceAlert);
        // The price alert entry comes after News and directly before Show/hide tabs.
        QVERIFY(entry > ScreensFixture::menuRow(menu, QuoteDetailsMenuListWidget::News));
        QCOMPARE(entry + 1, ScreensFixture::menuRow(menu, MenuListWidget::ShowHideTabs));
        QCOMPARE(menu->menuList()->data(entry)->title(), QStringLiteral("Price alert\u2026"));

        bool answered = false;
        // tapMenu may not return while a modal dialog is open, so the answer is scheduled first:
        // the timer fires inside that event loop, fills in Falls to and clicks OK on whatever
        // modal dialog is active, and does nothing if none is.
        QTimer::singleShot(50, this, [&answered] {
            auto *dialog = qobject_cast<PriceAlertDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            answered = dialog->nameLabel()->text() == QStringLiteral("Salomon AG (SALO)");
            type(dialog->fallsEdit(), QStringLiteral("400"));
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QVERIFY(ScreensFixture::tapMenu(menu, QuoteDetailsMenuListWidget::SetPriceAlert));
        QTRY_VERIFY(AlertStore::instance()->contains(QStringLiteral("salo")));
        // Stays false if no dialog was active when the timer fired or if its name label differed.
        QVERIFY(answered);
        QCOMPARE(AlertStore::instance()->alert(QStringLiteral("salo"))->fallsTo(),
                 std::optional<double>(400));
    }

    void alertListFromTheSettings()
    {
        QuoteList *list = DataProvider::instance()->getQuoteList(ListId::Quotes);
        {
            QMutexLocker locker(list);
            list->clear();
        }
        PriceAlert waiting(QStringLiteral("salo"));
        waiting.setSymbol(QStringLiteral("SALO"));
        waiting.setRisesTo(430);
        AlertStore::instance()->put(waiting);
        // Its falls-to of 90 is crossed by the checked price of 89.5, so this alert fires and only
        // the salo alert stays armed.
        PriceAlert fired(QStringLiteral("nesn"));
        fired.setSymbol(QStringLiteral("NESN"));
        fired.setName(QStringLiteral("Nestle N"));
        fired.setFallsTo(90);
        fired.check(QStringLiteral("89.5"), QString(), QDateTime::currentDateTime());
        AlertStore::instance()->put(fired);

        m_fixture.dispatcher()->showTab(Tab::Settings);
        auto *settings = m_fixture.current<SettingsWidget>();
        QVERIFY(settings);
        // The settings row counts armed alerts only, so it reads 1 armed.
        QCOMPARE(settings->settings()->data(SettingsWidget::PriceAlertsRow)->selectedOption()->label(),
                 QStringLiteral("1 armed"));
        QVERIFY(ScreensFixture::tap(settings->listWidget(), SettingsWidget::PriceAlertsRow));
        auto *alerts = m_fixture.current<AlertListWidget>();
        QVERIFY(alerts);
        QCOMPARE(alerts->listWidget()->rowCount(), 2);
        // The fired alert is in row 0, and its row shows the price that fired it.
        QVERIFY(alerts->listWidget()->rowText(0).contains(QStringLiteral("Fired")));
        QVERIFY(alerts->listWidget()->rowText(0).contains(QStringLiteral("89.5")));

        // Hold the fired one: Re-arm; hold again: Remove.
        QVERIFY(ScreensFixture::hold(alerts->listWidget(), 0));
        QCOMPARE(alerts->holdMenuList()->heldKey(), QStringLiteral("nesn"));
        QVERIFY(ScreensFixture::tapMenu(alerts->holdMenuList(), AlertHoldMenuListWidget::Rearm));
        // Re-arming the fired alert makes both alerts armed.
        QCOMPARE(AlertStore::instance()->armedCount(), 2);
        QVERIFY(ScreensFixture::hold(alerts->listWidget(), 0));
        // Once an alert is armed, its hold menu no longer offers Re-arm.
        QCOMPARE(ScreensFixture::menuRow(alerts->holdMenuList(), AlertHoldMenuListWidget::Rearm), -1);
        QVERIFY(ScreensFixture::tapMenu(alerts->holdMenuList(), AlertHoldMenuListWidget::Remove));
        QCOMPARE(AlertStore::instance()->alerts().size(), 1);
        QCOMPARE(alerts->listWidget()->rowCount(), 1);

        // A tap opens the details, even of an instrument that no list holds; Back returns to the settings.
        QVERIFY(ScreensFixture::tap(alerts->listWidget(), 0));
        QTRY_VERIFY(m_fixture.current<QuoteDetailsWidget>());
        QCOMPARE(m_fixture.current<QuoteDetailsWidget>()->quote().key(), QStringLiteral("salo"));
        // Going back from the details returns to the alert list.
        GUIController::instance()->goBack();
        QTRY_VERIFY(m_fixture.current<AlertListWidget>());
        QTest::mouseClick(m_fixture.current<AlertListWidget>()->backButton(), Qt::LeftButton);
        QTRY_VERIFY(m_fixture.current<SettingsWidget>());
    }
};

QTEST_MAIN(TestPriceAlertDialog)

#include "tst_pricealertdialog.moc"
