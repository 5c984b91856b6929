// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inerttextbrowser.h"
#include "infowidget.h"
#include "newsparser.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>

#include <algorithm>

// A shown page as a screen reader reads its text: what is on the screen, without the document's markers.
class TestInertTextBrowserAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readsAsPlainText_data();
    void readsAsPlainText();
    void offsetsFollowTheDocument();
    void pagesHaveNoMarkers();

private:
    // Looked up anew each time, so it always reflects the current browser.
    QAccessibleInterface *page() const { return QAccessible::queryAccessibleInterface(m_browser); }
    QString readText() const;
    static bool hasMarkers(const QString &text);

    InertTextBrowser *m_browser = nullptr;
};

void TestInertTextBrowserAccessible::init()
{
    // Each case gets a fresh browser with a known accessible name. It is shown and exposed so
    // character rectangles have real geometry, and it is deleted in cleanup.
    m_browser = new InertTextBrowser;
    m_browser->setAccessibleName(QStringLiteral("Info"));
    m_browser->resize(400, 300);
    m_browser->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_browser));
}

void TestInertTextBrowserAccessible::cleanup()
{
    delete m_browser;
}

QString TestInertTextBrowserAccessible::readText() const
{
    // Reads the whole text, from 0 to characterCount. Without a text interface it returns a marker
    // string, so the QCOMPARE fails with a readable value.
    QAccessibleTextInterface *text = page()->textInterface();
    return text ? text->text(0, text->characterCount()) : QStringLiteral("<no text interface>");
}

bool TestInertTextBrowserAccessible::hasMarkers(const QString &text)
{
    // QTextDocument stores blocks as U+2029 and images as U+FFFC, and marks frame boundaries with
    // noncharacters. Any of these, or a private-use character, counts as a marker leaking through.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.category() == QChar::Other_PrivateUse || c.isNonCharacter() ||
               c == QChar::ObjectReplacementCharacter || c == QChar::ParagraphSeparator;
    });
}

void TestInertTextBrowserAccessible::readsAsPlainText_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("read");

    // Paragraphs end in a single newline, and even the doubled <br> yields only one.
    QTest::newRow("paragraphs") << "<p>One</p><p>Two&nbsp;words<br><br>Three</p>"
                                << "One\nTwo words\nThree";
    // Cells are separated by a tab and table rows by a newline.
    QTest::newRow("table") << "<p>Keys</p><table><tr><td><b>F5</b></td><td>Refresh</td></tr>"
                              "<tr><td>Esc</td><td>Back</td></tr></table><p>End</p>"
                           << "Keys\nF5\tRefresh\nEsc\tBack\nEnd";
    // A leading table gives no newline before it but keeps one after its last row.
    QTest::newRow("table first") << "<table><tr><td>a</td><td>b</td></tr></table>"
                                 << "a\tb\n";
    // An image reads as its alt text, set off by one space from the text beside it. It falls back
    // to title, and an image with neither adds no text and no space.
    QTest::newRow("picture after text") << "<p>Shares rose.<img src=\"qrc:/x.gif\" alt=\"AlpNews\"/></p>"
                                        << "Shares rose. AlpNews";
    QTest::newRow("picture before text") << "<p><img src=\"qrc:/x.gif\" alt=\"Logo\"/>Text</p>"
                                         << "Logo Text";
    QTest::newRow("picture by its title") << "<p><img src=\"qrc:/x.gif\" title=\"Chart\"/></p>"
                                          << "Chart";
    QTest::newRow("picture without words") << "<p>A<img src=\"qrc:/x.gif\"/>B</p>"
                                           << "AB";
    // A private-use character typed into the page is dropped, not read.
    QTest::newRow("private use in the text") << QStringLiteral("<p>a\uE000b</p>") << "ab";
}

void TestInertTextBrowserAccessible::readsAsPlainText()
{
    QFETCH(QString, html);
    QFETCH(QString, read);
    m_browser->setHtml(html);
    QAccessibleInterface *iface = page();
    QVERIFY(iface);
    // The page must be a read-only document carrying the accessible name set in init.
    QCOMPARE(iface->role(), QAccessible::Document);
    QVERIFY(iface->state().readOnly);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Info"));
    QCOMPARE(readText(), read);
}

void TestInertTextBrowserAccessible::offsetsFollowTheDocument()
{
    m_browser->setHtml(QStringLiteral("<table><tr><td>ab</td><td>cd</td></tr></table><p>"
                                      "<img src=\"qrc:/x.gif\" alt=\"Logo\"/>ef</p>"));
    QAccessibleTextInterface *text = page()->textInterface();
    QVERIFY(text);
    // Offsets in the read text: a 0, b 1, tab 2, c 3, d 4, newline 5, "Logo" 6 to 9, space 10, e
    // 11, f 12. So c is 3 and e is 11.
    QCOMPARE(readText(), QStringLiteral("ab\tcd\nLogo ef"));

    // The caret set through the reader lands on the character read there, and back.
    const int c = int(readText().indexOf(QLatin1Char('c')));
    // The reader's offset 3 must map to the document position of 'c'. This holds even though the
    // document holds frame markers that the read text leaves out, and cursorPosition must map it
    // back to 3.
    text->setCursorPosition(c);
    QTextCursor cursor = m_browser->textCursor();
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QCOMPARE(cursor.selectedText(), QStringLiteral("c"));
    QCOMPARE(text->cursorPosition(), c);
    const int e = int(readText().indexOf(QLatin1Char('e')));
    // Selecting from 11 to 13 in reader offsets must select "ef" in the document, and selection
    // must report the same pair back.
    text->setSelection(0, e, e + 2);
    QCOMPARE(m_browser->textCursor().selectedText(), QStringLiteral("ef"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, e);
    QCOMPARE(end, e + 2);
    // The character needs a real rectangle on the shown widget.
    QVERIFY(!text->characterRect(c).isEmpty());

    // A new page is read anew.
    m_browser->setHtml(QStringLiteral("<p>New</p>"));
    QCOMPARE(readText(), QStringLiteral("New"));
}

void TestInertTextBrowserAccessible::pagesHaveNoMarkers()
{
    // The info page: the product's logo is decoration, the key table lines of key and meaning.
    m_browser->setHtml(InfoWidget::pageHtml());
    const QString info = readText();
    QVERIFY2(!hasMarkers(info), qPrintable(info));
    QVERIFY2(!info.startsWith(QLatin1Char('\n')), qPrintable(info));
    // Some line of the key table starts with F5 and holds a tab before its meaning.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("\nF5[^\n]*\t"))), qPrintable(info));

    // An article: its source's logo by the source's name.
    m_browser->setHtml(NewsParser::decorateContent(QStringLiteral("<p>Prices rose.</p>"),
                                                   QStringLiteral("Markets"), QStringLiteral("AlpNews")));
    const QString article = readText();
    QVERIFY2(!hasMarkers(article), qPrintable(article));
    // The title "Markets" reads as its own line. The source's logo reads as the source name after
    // the article text.
    QCOMPARE(article, QStringLiteral("Markets\nPrices rose. AlpNews"));
}

QTEST_MAIN(TestInertTextBrowserAccessible)
#include "tst_inerttextbrowseraccessible.moc"
