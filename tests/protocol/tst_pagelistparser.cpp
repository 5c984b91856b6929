// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "page.h"
#include "pagelistparser.h"

#include <QTest>

class TestPageListParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void path();
};

void TestPageListParser::parse_data()
{
    // Each row gives an answer in the pipe format, whether parse should succeed, and the pages it
    // should leave behind.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QList<Page>>("pages");

    // Only folderName and pageName are read from the answer; other columns such as count are
    // ignored.
    QTest::newRow("two pages") << QStringLiteral("folderName|pageName|count\nShares|Swiss|3\nBonds|Euro|1\n")
                               << true
                               << QList<Page>{Page(QStringLiteral("Shares"), QStringLiteral("Swiss")),
                                              Page(QStringLiteral("Bonds"), QStringLiteral("Euro"))};
    // Columns are found by their header name, not by their position.
    QTest::newRow("columns found by name")
        << QStringLiteral("id|pageName|folderName\n1|Swiss|Shares\n") << true
        << QList<Page>{Page(QStringLiteral("Shares"), QStringLiteral("Swiss"))};
    QTest::newRow("no pageName column")
        << QStringLiteral("folderName|name|x\nShares|Swiss|1\n") << false << QList<Page>{};
    // A record of exactly two fields is refused even when the header has only two columns. A|B|
    // has three fields because of its trailing pipe, so it is kept; the parse stops at
    // Shares|Swiss and never reads C|D.
    QTest::newRow("two fields are rejected even for two columns")
        << QStringLiteral("folderName|pageName\nA|B|\nShares|Swiss\nC|D|\n") << false
        << QList<Page>{Page(QStringLiteral("A"), QStringLiteral("B"))};
}

void TestPageListParser::parse()
{
    QFETCH(QString, answer);
    QFETCH(bool, parsed);
    QFETCH(QList<Page>, pages);

    PageListParser parser;
    QCOMPARE(parser.parse(answer), parsed);
    QCOMPARE(parser.pages(), pages);
}

void TestPageListParser::path()
{
    // path joins the folder and the page with a single backslash.
    QCOMPARE(Page(QStringLiteral("Shares"), QStringLiteral("Swiss")).path(), QStringLiteral("Shares\\Swiss"));
}

QTEST_GUILESS_MAIN(TestPageListParser)
#include "tst_pagelistparser.moc"
