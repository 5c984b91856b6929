// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calventoversion.h"
#include "translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

using Entry = QPair<QString, QString>; // context, key

// Points at the source tree's catalogues through the build-time CALVENTO_SOURCE_DIR macro, so the
// .ts files are read as checked in rather than from the compiled resources.
QString sourceDir()
{
    return QStringLiteral(CALVENTO_SOURCE_DIR "/resources/lang");
}

// Lists every (context, source) pair of a .ts file in file order, with duplicates kept; a file
// that cannot be opened gives an empty list, which then fails the count comparison below.
QList<Entry> entriesOf(const QString &tsFile)
{
    QList<Entry> entries;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement returns false on an end element, so the atEnd test keeps the loop going
    // past closing tags until the whole document is read.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // Each name element sets the context that the following source elements are filed under.
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            entries.append({context, xml.readElementText()});
    }
    return entries;
}

} // namespace

// Checks the language chosen for a locale, a few English texts the screens rely on, and that every
// catalogue has exactly the English catalogue's keys, each translated.
class TestTranslation final : public QObject
{
    Q_OBJECT

private:
    // The translators live in members so that they outlive the test function that installs them;
    // cleanup destroys both after each function, which takes them out of the application before
    // the next row installs its own.
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_app;

private Q_SLOTS:
    void cleanup()
    {
        m_qt.reset();
        m_app.reset();
    }

    // de_DE shares the Austrian texts, and it_IT falls back to the same English texts as en_US.
    void languageChoice_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("localList");
        QTest::addColumn<QString>("austria");
        QTest::addColumn<QString>("about");
        QTest::newRow("fr_CH") << "fr_CH"
                               << "Liste locale"
                               << "Autriche"
                               << "Cours, actualités et graphiques pour les clients de Calvento.";
        QTest::newRow("de_AT") << "de_AT"
                               << "Lokale Liste"
                               << "Österreich"
                               << "Kurse, Nachrichten und Charts für die Kundschaft von Calvento.";
        QTest::newRow("de_DE") << "de_DE"
                               << "Lokale Liste"
                               << "Österreich"
                               << "Kurse, Nachrichten und Charts für die Kundschaft von Calvento.";
        QTest::newRow("it_IT") << "it_IT"
                               << "Local List"
                               << "Austria"
                               << "Market data, news and charts for Calvento customers.";
        QTest::newRow("en_US") << "en_US"
                               << "Local List"
                               << "Austria"
                               << "Market data, news and charts for Calvento customers.";
    }

    void languageChoice()
    {
        QFETCH(QString, locale);
        QFETCH(QString, localList);
        QFETCH(QString, austria);
        QFETCH(QString, about);
        m_qt = std::make_unique<QTranslator>();
        m_app = std::make_unique<QTranslator>();
        // The message names the catalogue chosen, such as CVZivod_fr_CH, with two spaces as the
        // loader prints them; ignoreMessage also fails the row if that message never comes.
        const QByteArray logLine = "Load localization from  \"CVZivod_" + locale.toLatin1() + "\" : true";
        QTest::ignoreMessage(QtDebugMsg, logLine.constData());
        QVERIFY(Translation::installTranslations(QCoreApplication::instance(), m_qt.get(), m_app.get(),
                                                 QLocale(locale)));
        QCOMPARE(QCoreApplication::translate("Settings", "local_list"), localList);
        QCOMPARE(QCoreApplication::translate("MainWidget", "austrian"), austria);
        // about_text takes the application name and the version and starts with them on a line of
        // their own before the translated sentence.
        QCOMPARE(QCoreApplication::translate("MenuListWidget", "about_text")
                     .arg(QStringLiteral("Calvento"), QLatin1String(CalventoVersion)),
                 QStringLiteral("Calvento ") + QLatin1String(CalventoVersion) + QLatin1Char('\n') + about);
        // Keys without an entry in the asking context show as themselves.
        QCOMPARE(QCoreApplication::translate("TabMenuDelegate", "Quotes"), QStringLiteral("Quotes"));
        QCOMPARE(QCoreApplication::translate("TabMenuDelegate", "back"), QStringLiteral("back"));
    }

    // The return value of installTranslations is not checked here; the ignored message still
    // requires the en_GB load line.
    void englishTextsAsTheScreensExpectThem()
    {
        m_qt = std::make_unique<QTranslator>();
        m_app = std::make_unique<QTranslator>();
        QTest::ignoreMessage(QtDebugMsg, "Load localization from  \"CVZivod_en_GB\" : true");
        Translation::installTranslations(QCoreApplication::instance(), m_qt.get(), m_app.get(),
                                         QLocale("en_GB"));
        for (const char *context :
             {"FeedbackWidget", "MenuListWidget", "NewsWidget", "QuoteChartWidget", "QuoteDetailsWidget",
              "SelectPageWidget", "PageWidget", "NewsContentWidget"})
            QCOMPARE(QCoreApplication::translate(context, "back"), QStringLiteral("Back"));
        // The expected text holds a literal backslash before the apostrophe, as the screens
        // receive it.
        QCOMPARE(QCoreApplication::translate("QuoteDetailsListDelegate", "high"),
                 QStringLiteral("Today\\'s high"));
        // The name is put in by plain replacement of the %0 placeholder.
        QCOMPARE(QCoreApplication::translate("QuoteHoldMenuListWidget", "remove_from_local_list")
                     .replace(QStringLiteral("%0"), QStringLiteral("Nestlé N")),
                 QStringLiteral("Remove Nestlé N from local list?"));
        const QString notes = QCoreApplication::translate("InfoWidget", "whatsnew");
        // The release notes must list the newer version before the older one.
        QVERIFY(notes.indexOf(QStringLiteral("2.1.3")) < notes.indexOf(QStringLiteral("1.0")));
        QVERIFY(!notes.contains(QLatin1Char('%')));
    }

    void catalogueFilesAreComplete_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << "CVZivod";
        QTest::newRow("German") << "CVZivod_de";
        QTest::newRow("French") << "CVZivod_fr";
    }

    void catalogueFilesAreComplete()
    {
        QFETCH(QString, name);
        // The English catalogue is the reference that every catalogue, English included, is
        // compared with.
        const QList<Entry> english = entriesOf(QDir(sourceDir()).filePath(QStringLiteral("CVZivod.ts")));
        const QList<Entry> entries = entriesOf(QDir(sourceDir()).filePath(name + QStringLiteral(".ts")));
        // The design's 128, the visible failures and the About text, then the key map (KeyMap) and the status
        // bar's icon name (StatusAccessible), the price alerts' screens, dialog, tray and notification, the
        // login's refusal of credentials beyond Latin-1, then what a screen reader reads beyond the screen (the
        // details' blanks, table, change box and trade link, the chart's name, the tab bar, the search hits, the
        // draft question).
        const int expected = 128 + 7 + 13 + 40 + 1 + 10;
        QCOMPARE(english.size(), expected);
        // Comparing the set's size as well as its contents makes a duplicated entry in a catalogue
        // fail.
        QCOMPARE(QSet<Entry>(entries.cbegin(), entries.cend()).size(), expected);
        QCOMPARE(QSet<Entry>(entries.cbegin(), entries.cend()),
                 QSet<Entry>(english.cbegin(), english.cend()));

        // Unfinished entries are left out of the compiled file, so this also proves each one translated.
        QTranslator translator;
        // Loads the compiled catalogue from the application's resources, not from the source tree.
        QVERIFY(translator.load(QStringLiteral(":/lang/lang/") + name + QStringLiteral(".qm")));
        for (const Entry &entry : entries) {
            // translate returns an empty string for a pair it does not hold, so an empty text
            // marks an entry missing from the compiled file.
            const QString text =
                translator.translate(entry.first.toUtf8().constData(), entry.second.toUtf8().constData());
            QVERIFY2(!text.isEmpty(), qPrintable(entry.first + QLatin1Char('/') + entry.second));
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestTranslation)

#include "tst_translation.moc"
