// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialog.h"
#include "settings.h"
#include "statuswidget.h"
#include "translation.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

// Covers what the status bar shows for delay and market text, and the local-restriction notice.
class TestStatusWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void delayText_data();
    void delayText();
    void marketText_data();
    void marketText();
    void localRestrictionHasOnlyOk();

private:
    // Members so the installed translators stay alive for every case in the run.
    QTranslator m_qtTranslator;
    QTranslator m_appTranslator;
};

void TestStatusWidget::initTestCase()
{
    // English is loaded so that the expected texts can be written in English.
    QVERIFY(Translation::installTranslations(qApp, &m_qtTranslator, &m_appTranslator,
                                             QLocale(QStringLiteral("en_US"))));
}

void TestStatusWidget::delayText_data()
{
    QTest::addColumn<int>("widget");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Before any refresh the time is empty, which leaves two spaces after the colon before the
    // dash.
    const QString delayed = QStringLiteral("Delayed time. Last refresh:  - ");
    QTest::newRow("quotes before any refresh") << int(QUOTE_WIDGET) << QString() << delayed;
    QTest::newRow("indices") << int(INDICES_WIDGET) << QString() << delayed;
    // Text set explicitly replaces the delay text on the details screen.
    QTest::newRow("details with a stop text") << int(QUOTE_DETAILS_WIDGET) << "Stop-trading"
                                              << "Stop-trading";
    // The search, settings, info and login screens show no delay text, even on the quotes tab.
    QTest::newRow("search") << int(SEARCH_WIDGET) << QString() << QString();
    QTest::newRow("settings") << int(SETTINGS_WIDGET) << QString() << QString();
    QTest::newRow("info") << int(INFO_WIDGET) << QString() << QString();
    QTest::newRow("login") << int(LOGIN_WIDGET) << QString() << QString();
}

void TestStatusWidget::delayText()
{
    QFETCH(int, widget);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    StatusWidget status;
    status.setTab(Tab::Quotes);
    status.setWidgetType(WidgetEnum(widget));
    if (!text.isEmpty())
        status.setText(text);
    QCOMPARE(status.text(), shown);
    // The label found by object name has to show the same text as the widget reports.
    QCOMPARE(status.findChild<QLabel *>(QStringLiteral("DelayTextLabel"))->text(), shown);
}

void TestStatusWidget::marketText_data()
{
    QTest::addColumn<Tab>("tab");
    QTest::addColumn<QString>("market");
    QTest::newRow("news") << Tab::News << "US";
    QTest::newRow("movers") << Tab::Movers << "German";
    QTest::newRow("indices") << Tab::Indices << "";
}

void TestStatusWidget::marketText()
{
    QFETCH(Tab, tab);
    QFETCH(QString, market);
    // The stored markets are meant to be mapped to names per tab: the news tab expects US and the
    // movers tab German, while the indices tab shows no market text.
    Settings::instance()->setNewsMarket(1);
    Settings::instance()->setMoversMarket(3);
    StatusWidget status;
    // A stale value is set first so that each row proves the tab switch rewrites the market text.
    status.setMarketText(QStringLiteral("stale"));
    status.setTab(tab);
    status.setWidgetType(NEWS_WIDGET);
    QCOMPARE(status.marketText(), market);

    // The search tab keeps whatever the search screen wrote there.
    status.setMarketText(QStringLiteral("SWX"));
    // The refresh is run explicitly to show that it also leaves the value alone on the search tab.
    status.setTab(Tab::Search);
    status.refresh();
    QCOMPARE(status.marketText(), QStringLiteral("SWX"));
}

void TestStatusWidget::localRestrictionHasOnlyOk()
{
    StatusWidget status;
    status.resize(480, 23);
    status.show();
    bool seen = false;
    // showLocalRestriction waits for the dialog, so the checks and the accept are queued to run
    // once it is open.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = status.findChild<ConfirmDialog *>();
        QVERIFY(dialog);
        QVERIFY(dialog->text().contains(QStringLiteral("Calvento's services")));
        // No backslash may remain, which means no escape sequence made it into the text.
        QVERIFY(!dialog->text().contains(QLatin1Char('\\')));
        QVERIFY(dialog->okButton()->isVisible());
        QVERIFY(!dialog->cancelButton()->isVisible());
        seen = true;
        // Accepting closes the dialog and lets showLocalRestriction return.
        dialog->accept();
    });
    status.showLocalRestriction();
    // Proves the dialog really opened, since otherwise the queued checks would not have run in
    // time.
    QVERIFY(seen);
}

QTEST_MAIN(TestStatusWidget)
#include "tst_statuswidget.moc"
