// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "versionmessageparser.h"

#include <QTest>

// Each row of parse_data becomes one run of parse, named by its row title. The rows cover language
// choice, record order, version matching, column order, short records and a missing column.
class TestVersionMessageParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
};

void TestVersionMessageParser::parse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("kill");

    // This header names the five columns. Every row except the last two builds on it. The
    // column-order row uses its own header, and the missing-column row drops killSwitch.
    const QString header = QStringLiteral("version|message_fr|message_de|message_en|killSwitch\n");
    QTest::newRow("kill switch, English device")
        << header + QStringLiteral("2.1.3|Adieu|Tschuess|Goodbye [url]http://x[/url]|1\n")
        << QStringLiteral("en") << true << true << QStringLiteral("Goodbye [url]http://x[/url]") << true;
    QTest::newRow("Italian device sees nothing")
        << header + QStringLiteral("2.1.3|Adieu|Tschuess|Goodbye|1\n") << QStringLiteral("it") << true
        << false << QString() << true;
    QTest::newRow("language compared without case")
        << header + QStringLiteral("2.1.3|Salut|Hallo|Hello|0") << QStringLiteral("DE") << true << true
        << QStringLiteral("Hallo") << false;
    // The first record has an empty message_de, so it does not count. The second gives "Zweite"
    // with kill 1, and the third is never reached.
    QTest::newRow("first record with a message in the language wins")
        << header + QStringLiteral("2.1.3|a||b|0\n2.1.3|c|Zweite|d|1\n2.1.3|e|Dritte|f|0\n")
        << QStringLiteral("de") << true << true << QStringLiteral("Zweite") << true;
    // Neither "2.1" nor "2.1.3b" equals 2.1.3, so a shorter or longer version string does not
    // match. The row expects nothing found.
    QTest::newRow("other version and longer version ignored")
        << header + QStringLiteral("2.1|x|y|Old|1\n2.1.3b|x|y|Beta|1\n") << QStringLiteral("en") << true
        << false << QString() << false;
    // The columns are found by header name, not by position. The unknown "extra" column sits in
    // the middle and is ignored.
    QTest::newRow("columns in any order, extra column")
        << QStringLiteral(
               "killSwitch|extra|message_en|version|message_de|message_fr\n0|z|Hi|2.1.3|Hallo|Salut\n")
        << QStringLiteral("fr") << true << true << QStringLiteral("Salut") << false;
    // The record "2.1.3|x" has two fields where the header has five. It is expected to be skipped,
    // not to fail the parse, so "c" from the next record wins.
    QTest::newRow("short line skipped")
        << header + QStringLiteral("2.1.3|x\n2.1.3|a|b|c|0\n") << QStringLiteral("en") << true << true
        << QStringLiteral("c") << false;
    // Without the killSwitch column, parse itself returns false, and found and message stay at
    // their empty defaults.
    QTest::newRow("missing column fails")
        << QStringLiteral("version|message_fr|message_de|message_en\n2.1.3|a|b|c\n") << QStringLiteral("en")
        << false << false << QString() << false;
}

void TestVersionMessageParser::parse()
{
    QFETCH(QString, file);
    QFETCH(QString, language);
    QFETCH(bool, parsed);
    QFETCH(bool, found);
    QFETCH(QString, message);
    QFETCH(bool, kill);

    // A fresh parser per row, built with the device language that selects the message_<language>
    // column.
    VersionMessageParser parser(language);
    QCOMPARE(parser.parse(file), parsed);
    QCOMPARE(parser.found(), found);
    QCOMPARE(parser.message(), message);
    // kill is asserted only when a record was found. The kill value in the Italian and version
    // rows is therefore never checked.
    if (found)
        QCOMPARE(parser.kill(), kill);
}

QTEST_GUILESS_MAIN(TestVersionMessageParser)
#include "tst_versionmessageparser.moc"
