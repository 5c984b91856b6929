// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "confirmdialog.h"
#include "guicontroller.h"
#include "popup.h"
#include "screensclient.h"
#include "settings.h"
#include "settingslistwidget.h"
#include "settingspopuplistwidget.h"
#include "settingswidget.h"
#include "viewdispatcher.h"

#include <QAccessible>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

// Drives the settings screen of the running client. Each test reopens the Settings tab, taps rows
// or popup entries, and checks the row labels, the INI file and the accessibility tree.
class TestSettingsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void rowsShowTheStoredValues();
    void choiceIsStored_data();
    void choiceIsStored();
    void headerRowsOpenNothing_data();
    void headerRowsOpenNothing();
    void restoreAllResetsWithoutAsking();
    void unknownStoredValueIsKept();
    void titlesAreHeadingsAndTheBlankIsPassedOver();

private:
    SettingsWidget *showSettingsTab();
    static QString rowLabel(SettingsWidget *screen, int row);
    static QString storedValue(const QString &key);
};

void TestSettingsWidget::initTestCase()
{
    // Starts the client once, before any test runs; a failed start stops the whole run.
    QVERIFY(ScreensClient::start(nullptr));
}

// Runs before every test function and writes the same baseline to the store: auto-update off, a
// 7-second interval, multilingual news and no start tab. Each test therefore starts from these
// values, whatever the previous test chose.
void TestSettingsWidget::init()
{
    Settings *settings = Settings::instance();
    settings->setAutoRefreshActive(false);
    settings->setWifiRefreshFrequence(7);
    settings->setNewsMultilingual(true);
    settings->setStartTab(Tab::None);
    settings->setMobileId(QStringLiteral("356938035643809"));
    settings->saveAll();
}

SettingsWidget *TestSettingsWidget::showSettingsTab()
{
    // Tapping the tab twice builds a fresh screen from the store.
    GUIController::instance()->showWidget(Tab::Settings);
    GUIController::instance()->showWidget(Tab::Settings);
    return ScreensClient::current<SettingsWidget>();
}

// Reads the label of the row's selected option while holding the lock that settings() provides. An
// empty string means the row has no selected option, which is what a stored value matching none of
// the options gives, as in unknownStoredValueIsKept.
QString TestSettingsWidget::rowLabel(SettingsWidget *screen, int row)
{
    QMutexLocker locker(screen->settings());
    const SettingOption *option = screen->settings()->data(row)->selectedOption();
    return option ? option->label() : QString();
}

// Opens the INI file afresh on each call, so the result shows what was written to disk rather than
// what Settings holds in memory; a missing key yields an empty string.
QString TestSettingsWidget::storedValue(const QString &key)
{
    return QSettings(Settings::instance()->fileName(), QSettings::IniFormat).value(key).toString();
}

void TestSettingsWidget::rowsShowTheStoredValues()
{
    Settings *settings = Settings::instance();
    // These setters are not saved, so the rows below come from the values Settings holds, not from
    // the file.
    settings->setAutoRefreshActive(true);
    settings->setWifiRefreshFrequence(45);
    settings->setNewsMultilingual(false);
    settings->setStartTab(Tab::Indices);
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);
    // Eleven rows in all; the header at position 0 carries both a title and a subtitle.
    QCOMPARE(screen->settings()->size(), 11);
    QCOMPARE(screen->settings()->data(0)->title(), QStringLiteral("Auto-update"));
    QCOMPARE(screen->settings()->data(0)->subtitle(), QStringLiteral("(Only for connected clients)"));
    QCOMPARE(rowLabel(screen, SettingsWidget::AutoUpdateRow), QStringLiteral("Yes"));
    QCOMPARE(rowLabel(screen, SettingsWidget::RefreshIntervalRow), QStringLiteral("45 seconds"));
    QCOMPARE(rowLabel(screen, SettingsWidget::MultilingualRow), QStringLiteral("No"));
    QCOMPARE(rowLabel(screen, SettingsWidget::StartPageRow), QStringLiteral("Indices"));
    QCOMPARE(screen->settings()->data(SettingsWidget::MobileIdRow)->title(),
             QStringLiteral("ID=356938035643809"));
    QCOMPARE(screen->restoreButton()->text(), QStringLiteral("Restore all"));
}

void TestSettingsWidget::choiceIsStored_data()
{
    // row is the list position tapped and option the position within the popup list; label is the
    // text the row shows afterwards, and key and stored are the INI entry and its text. The
    // interval is stored in seconds, so 5 minutes becomes 300; the start page is stored as a
    // number, with Last as 0.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("auto-update on") << 1 << 0 << "Yes"
                                    << "General/autoRefreshActive"
                                    << "true";
    QTest::newRow("15 seconds") << 2 << 1 << "15 seconds"
                                << "General/wifiRefreshFrequence"
                                << "15";
    QTest::newRow("5 minutes") << 2 << 6 << "5 minutes"
                               << "General/wifiRefreshFrequence"
                               << "300";
    QTest::newRow("news in one language") << 5 << 1 << "No"
                                          << "News/newsMultilingual"
                                          << "false";
    QTest::newRow("start on movers") << 6 << 3 << "Movers"
                                     << "GUI/startTab"
                                     << "3";
    QTest::newRow("start on currencies") << 6 << 5 << "Currencies"
                                         << "GUI/startTab"
                                         << "5";
    QTest::newRow("start on the last tab") << 6 << 0 << "Last"
                                           << "GUI/startTab"
                                           << "0";
}

void TestSettingsWidget::choiceIsStored()
{
    QFETCH(int, row);
    QFETCH(int, option);
    QFETCH(QString, label);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    // Start away from the value chosen, so that the choice shows in the file.
    if (row == SettingsWidget::StartPageRow && stored == QLatin1String("0")) {
        Settings::instance()->setStartTab(Tab::News);
        Settings::instance()->saveGeneral();
    }
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);

    // The tap must open the popup filled with exactly this row's options; the popup's setting is
    // the same object as the row's data.
    ScreensClient::tapRow(screen->listWidget(), row);
    QVERIFY(screen->popup()->isVisible());
    QCOMPARE(screen->popupList()->setting(), screen->settings()->data(row));
    QCOMPARE(screen->popupList()->rowCount(), screen->settings()->data(row)->options()->size());

    // Choosing an entry closes the popup, selects that index on the row and writes the INI file
    // straight away; the test calls no save step of its own.
    ScreensClient::tapRow(screen->popupList(), option);
    QVERIFY(!screen->popup()->isVisible());
    QCOMPARE(screen->settings()->data(row)->selected(), option);
    QCOMPARE(rowLabel(screen, row), label);
    QCOMPARE(storedValue(key), stored);

    // A new screen reads the choice back from the store.
    QCOMPARE(rowLabel(showSettingsTab(), row), label);
}

void TestSettingsWidget::headerRowsOpenNothing_data()
{
    QTest::addColumn<int>("row");
    // Header, spacer and identifier rows; the rows with options are covered by choiceIsStored.
    QTest::newRow("auto-update title") << 0;
    QTest::newRow("spacer") << 3;
    QTest::newRow("general title") << 4;
    QTest::newRow("mobile id") << 7;
}

void TestSettingsWidget::headerRowsOpenNothing()
{
    QFETCH(int, row);
    ScreensClient::resizeWindow(QSize(480, 800)); // every row on the screen
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);
    // The spy proves the tap reached the list, so a popup that stays hidden comes from the row
    // itself and not from a missed tap.
    QSignalSpy clicks(screen->listWidget(), qOverload<uint>(&FlickableListWidget::simpleClicked));
    ScreensClient::tapRow(screen->listWidget(), row);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!screen->popup()->isVisible());
    // Puts back the 800 by 480 size for the tests that follow.
    ScreensClient::resizeWindow(QSize(800, 480));
}

void TestSettingsWidget::restoreAllResetsWithoutAsking()
{
    Settings *settings = Settings::instance();
    settings->setAutoRefreshActive(true);
    settings->setWifiRefreshFrequence(120);
    settings->setNewsMultilingual(false);
    settings->setStartTab(Tab::Movers);
    // Saved to the file first, so the restore must overwrite stored values as well as the rows.
    settings->saveGeneral();
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);

    // One click restores at once: the confirmation dialog stays hidden and the button stays
    // usable. The expected values match what init writes, and each one differs from the values set
    // above.
    QTest::mouseClick(screen->restoreButton(), Qt::LeftButton);
    QVERIFY(!screen->confirmDialog()->isVisible());
    QVERIFY(screen->restoreButton()->isEnabled());
    QCOMPARE(rowLabel(screen, SettingsWidget::AutoUpdateRow), QStringLiteral("No"));
    QCOMPARE(rowLabel(screen, SettingsWidget::RefreshIntervalRow), QStringLiteral("7 seconds"));
    QCOMPARE(rowLabel(screen, SettingsWidget::MultilingualRow), QStringLiteral("Yes"));
    QCOMPARE(rowLabel(screen, SettingsWidget::StartPageRow), QStringLiteral("Last"));
    QCOMPARE(storedValue(QStringLiteral("General/autoRefreshActive")), QStringLiteral("false"));
    QCOMPARE(storedValue(QStringLiteral("General/wifiRefreshFrequence")), QStringLiteral("7"));
    QCOMPARE(storedValue(QStringLiteral("News/newsMultilingual")), QStringLiteral("true"));
    QCOMPARE(storedValue(QStringLiteral("GUI/startTab")), QStringLiteral("0"));
}

void TestSettingsWidget::unknownStoredValueIsKept()
{
    // An interval no option offers (written by another version) shows no choice and survives other choices.
    Settings::instance()->setWifiRefreshFrequence(99);
    Settings::instance()->saveGeneral();
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);
    QCOMPARE(rowLabel(screen, SettingsWidget::RefreshIntervalRow), QString());

    // Changing a different row writes the file. The unmatched interval of 99 must be written back
    // unchanged rather than dropped or replaced by an option's value.
    ScreensClient::tapRow(screen->listWidget(), SettingsWidget::MultilingualRow);
    ScreensClient::tapRow(screen->popupList(), 1);
    QCOMPARE(storedValue(QStringLiteral("News/newsMultilingual")), QStringLiteral("false"));
    QCOMPARE(storedValue(QStringLiteral("General/wifiRefreshFrequence")), QStringLiteral("99"));
    QCOMPARE(Settings::instance()->getWifiRefreshFrequence(), 99u);
}

void TestSettingsWidget::titlesAreHeadingsAndTheBlankIsPassedOver()
{
    SettingsWidget *screen = showSettingsTab();
    QVERIFY(screen);
    SettingsListWidget *list = screen->listWidget();
    // The list's accessible children are indexed by row position.
    QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
    QVERIFY(rows);
    QCOMPARE(rows->child(SettingsWidget::AutoUpdateHeaderRow)->role(), QAccessible::Heading);
    // A heading's accessible name joins its title and subtitle with a comma and a space.
    QCOMPARE(rows->child(SettingsWidget::AutoUpdateHeaderRow)->text(QAccessible::Name),
             QStringLiteral("Auto-update, (Only for connected clients)"));
    QCOMPARE(rows->child(SettingsWidget::GeneralHeaderRow)->role(), QAccessible::Heading);
    QCOMPARE(rows->child(SettingsWidget::GeneralHeaderRow)->text(QAccessible::Name),
             QStringLiteral("General options"));
    // Headings offer no action and the spacer cannot take focus, so assistive tools pass over
    // both; option rows are list items with an action.
    QVERIFY(!rows->child(SettingsWidget::GeneralHeaderRow)->actionInterface());
    QCOMPARE(rows->child(SettingsWidget::SpacerRow)->role(), QAccessible::Separator);
    QVERIFY(!rows->child(SettingsWidget::SpacerRow)->state().focusable);
    QCOMPARE(rows->child(SettingsWidget::MobileIdRow)->role(), QAccessible::StaticText);
    QCOMPARE(rows->child(SettingsWidget::MobileIdRow)->text(QAccessible::Name),
             QStringLiteral("ID=356938035643809"));
    QCOMPARE(rows->child(SettingsWidget::AutoUpdateRow)->role(), QAccessible::ListItem);
    QVERIFY(rows->child(SettingsWidget::AutoUpdateRow)->actionInterface());

    // From the interval the next stop is the section's title, then its first option.
    list->setFocus();
    list->setCurrentRow(SettingsWidget::RefreshIntervalRow);
    // Down from the interval skips the spacer and stops on the General heading, and Return there
    // opens nothing.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), int(SettingsWidget::GeneralHeaderRow));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!screen->popup()->isVisible());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), int(SettingsWidget::MultilingualRow));
    // Two Up presses from the multilingual row pass the heading, skip the spacer again and land
    // back on the interval.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentRow(), int(SettingsWidget::RefreshIntervalRow));
}

// Creates the application and runs the private slots in declaration order, calling init before
// each test function and each data row.
QTEST_MAIN(TestSettingsWidget)
#include "tst_settingswidget.moc"
