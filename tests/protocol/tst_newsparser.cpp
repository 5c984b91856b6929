// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dataprovider.h"
#include "newsitem.h"
#include "newslist.h"
#include "newsparser.h"

#include <QTest>

namespace {

// Builds one RSS item whose guid carries the id as the id= parameter after an escaped &amp;, with
// a fixed UTC date and a creator. The parser is expected to pull that id back out of the guid, so
// the id given here is the key later DataProvider lookups use.
QByteArray item(const QString &id, const QString &title,
                const QString &content = QStringLiteral("<p>Body</p>"))
{
    QString xml = QStringLiteral("<item><title>%1</title><guid>http://n.test/a?x=1&amp;id=%2</guid>"
                                 "<dc:date>2010-05-12T14:30:00Z</dc:date><dc:creator>AlpNews</dc:creator>")
                      .arg(title, id);
    // A null content (QString(), not just an empty one) leaves the content:encoded element out
    // entirely, which itemWithoutContent relies on; the default argument gives a one-paragraph
    // body.
    if (!content.isNull())
        xml += QStringLiteral("<content:encoded><![CDATA[%1]]></content:encoded>").arg(content);
    return (xml + QStringLiteral("</item>")).toUtf8();
}

// Wraps the items in an RSS document that declares the dc and content namespaces the item elements
// use. With closed false, the channel and rss end tags are left off, giving a document cut off
// mid-stream.
QByteArray document(const QByteArray &items, bool closed = true)
{
    QByteArray doc =
        "<?xml version=\"1.0\"?><rss xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
        "xmlns:content=\"http://purl.org/rss/1.0/modules/content/\"><channel><title>Feed</title>" +
        items;
    return closed ? doc + "</channel></rss>" : doc;
}

// Collects the list's entries in order; parse fills each entry with a news id held as a QString.
QStringList ids(NewsList &list)
{
    QStringList result;
    for (int i = 0; i < list.size(); ++i)
        result << *list.data(i);
    return result;
}

} // namespace

class TestNewsParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listAndArticles();
    void cutOffDocumentKeepsCompletedItems();
    void malformedDocumentFailsAfterEmptyingTheList();
    void contentOnlyUpdatesArticlesNotTheList();
    void itemWithoutContent();
    void textSplitIntoPieces_data();
    void textSplitIntoPieces();
    void newsId_data();
    void newsId();
    void newsDate_data();
    void newsDate();
};

void TestNewsParser::listAndArticles()
{
    // The list is not empty beforehand, so the check below shows that a parse with false replaces
    // the list instead of adding to it.
    NewsList list;
    list.append(new QString(QStringLiteral("old")));
    // The third argument false is the mode that rebuilds the list;
    // contentOnlyUpdatesArticlesNotTheList shows that true leaves the list as it was.
    QVERIFY(NewsParser().parse(document(item(QStringLiteral("a1"), QStringLiteral("First")) +
                                        item(QStringLiteral("a2"), QStringLiteral("Second"))),
                               &list, false));
    QCOMPARE(ids(list), (QStringList{QStringLiteral("a1"), QStringLiteral("a2")}));
    const NewsItem *first = DataProvider::instance()->getNewsItem(QStringLiteral("a1"));
    QVERIFY(first);
    QCOMPARE(first->title(), QStringLiteral("First"));
    QCOMPARE(first->creator(), QStringLiteral("AlpNews"));
    // 2010-05-12T14:30:00Z becomes the time first, then two spaces, then day-month-year; the
    // trailing Z is dropped.
    QCOMPARE(first->date(), QStringLiteral("14:30:00  12-05-2010"));
    // The article is built as the title in bold, then the item's body, then an image chosen by the
    // creator name and aligned right.
    QCOMPARE(
        first->content(),
        QStringLiteral(
            "<p><b>First</b></p><p>Body</p><img src=\"qrc:/images/news/AlpNews.gif\" align=\"right\"/>"));
}

void TestNewsParser::cutOffDocumentKeepsCompletedItems()
{
    NewsList list;
    // The document ends inside a second item, with no closing tags at all.
    const QByteArray doc =
        document(item(QStringLiteral("c1"), QStringLiteral("Done")) + "<item><title>Half", false);
    // The cut-off still counts as a success: the fully read item reaches the list, and the half
    // item is dropped.
    QVERIFY(NewsParser().parse(doc, &list, false));
    QCOMPARE(ids(list), QStringList{QStringLiteral("c1")});
}

void TestNewsParser::malformedDocumentFailsAfterEmptyingTheList()
{
    NewsList list;
    list.append(new QString(QStringLiteral("old")));
    // The stray end tag inside the second item makes the XML malformed.
    const QByteArray doc =
        document(item(QStringLiteral("m1"), QStringLiteral("Kept")) + "<item></wrong></item>");
    // The parse fails, but by then the list has been emptied of "old" and already holds the item
    // read before the error, which also stays in DataProvider.
    QVERIFY(!NewsParser().parse(doc, &list, false));
    QCOMPARE(ids(list), QStringList{QStringLiteral("m1")});
    QVERIFY(DataProvider::instance()->getNewsItem(QStringLiteral("m1")));
}

void TestNewsParser::contentOnlyUpdatesArticlesNotTheList()
{
    NewsList list;
    // The first parse, in rebuild mode, puts k1 in the list with the short body.
    QVERIFY(NewsParser().parse(
        document(item(QStringLiteral("k1"), QStringLiteral("Known"), QStringLiteral("short"))), &list,
        false));
    // The second parse uses true, which only updates the stored articles: the list stays at k1 and
    // does not gain u1.
    QVERIFY(NewsParser().parse(
        document(item(QStringLiteral("k1"), QStringLiteral("Known"), QStringLiteral("full text")) +
                 item(QStringLiteral("u1"), QStringLiteral("Unknown"))),
        &list, true));
    QCOMPARE(ids(list), QStringList{QStringLiteral("k1")});
    // k1's stored article now carries the newer body.
    QVERIFY(
        DataProvider::instance()->getNewsContent(QStringLiteral("k1")).contains(QLatin1String("full text")));
    // u1 is still stored in DataProvider, even though the list does not show it.
    QVERIFY(DataProvider::instance()->getNewsItem(QStringLiteral("u1")));
}

void TestNewsParser::itemWithoutContent()
{
    NewsList list;
    QVERIFY(NewsParser().parse(document(item(QStringLiteral("e1"), QStringLiteral("Bare"), QString())), &list,
                               false));
    // With no content:encoded element, the article still has the bold title and the creator image,
    // with nothing between them.
    QCOMPARE(DataProvider::instance()->getNewsContent(QStringLiteral("e1")),
             QStringLiteral("<p><b>Bare</b></p><img src=\"qrc:/images/news/AlpNews.gif\" align=\"right\"/>"));
}

void TestNewsParser::textSplitIntoPieces_data()
{
    // Each row gives the raw XML inside the title and content elements, plus the title and article
    // body the parser should join out of those pieces.
    QTest::addColumn<QByteArray>("titleXml");
    QTest::addColumn<QByteArray>("contentXml");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("article");

    // A title that mixes plain text with a CDATA section is joined into one string, and the &
    // inside the CDATA is taken literally.
    QTest::newRow("title of text, CDATA and text")
        << QByteArray("Gold <![CDATA[& silver]]> rally") << QByteArray("<![CDATA[<p>Body</p>]]>")
        << QStringLiteral("Gold & silver rally") << QStringLiteral("<p>Body</p>");
    // The first section ends in "]]" and the second starts with ">", so the joined text holds a
    // "]]>" that no single CDATA section could contain.
    QTest::newRow("article CDATA split around a ]]> it holds")
        << QByteArray("Code") << QByteArray("<![CDATA[<p>if (a[b[0]]]]><![CDATA[> 1) stop</p>]]>")
        << QStringLiteral("Code") << QStringLiteral("<p>if (a[b[0]]> 1) stop</p>");
    // Escaped text (&lt;p&gt;) is decoded and joined with the CDATA section that follows it into
    // one HTML string.
    QTest::newRow("article of text and CDATA")
        << QByteArray("Mixed") << QByteArray("&lt;p&gt;Start, <![CDATA[end</p>]]>") << QStringLiteral("Mixed")
        << QStringLiteral("<p>Start, end</p>");
    // Whitespace-only text around the CDATA pieces, such as the newlines here, is not part of the
    // result.
    QTest::newRow("white space around the pieces is left out")
        << QByteArray("\n  <![CDATA[Headline]]>\n") << QByteArray("\n<![CDATA[<p>x</p>]]>\n")
        << QStringLiteral("Headline") << QStringLiteral("<p>x</p>");
}

void TestNewsParser::textSplitIntoPieces()
{
    QFETCH(QByteArray, titleXml);
    QFETCH(QByteArray, contentXml);
    QFETCH(QString, title);
    QFETCH(QString, article);

    NewsList list;
    // The item has no date element, and id is the only query parameter of its guid, so s1 is the
    // lookup key.
    const QByteArray doc =
        document("<item><title>" + titleXml +
                 "</title><guid>http://n.test/a?id=s1</guid><dc:creator>AlpNews</dc:creator>"
                 "<content:encoded>" +
                 contentXml + "</content:encoded></item>");
    QVERIFY(NewsParser().parse(doc, &list, false));
    const NewsItem *parsed = DataProvider::instance()->getNewsItem(QStringLiteral("s1"));
    QVERIFY(parsed);
    QCOMPARE(parsed->title(), title);
    // The layout is the same one listAndArticles checks: bold title, then article, then creator
    // image.
    QCOMPARE(parsed->content(),
             QStringLiteral("<p><b>") + title + QStringLiteral("</b></p>") + article +
                 QStringLiteral("<img src=\"qrc:/images/news/AlpNews.gif\" align=\"right\"/>"));
}

void TestNewsParser::newsId_data()
{
    // parseNewsId returns the value of the first id= parameter; in every other case shown it
    // returns the whole guid unchanged.
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("id");
    QTest::newRow("id after other parameters")
        << QStringLiteral("http://n/a?x=1&id=42&y=2") << QStringLiteral("42");
    QTest::newRow("first id= wins") << QStringLiteral("http://n/a?id=7&id=8") << QStringLiteral("7");
    QTest::newRow("no separator: whole guid") << QStringLiteral("plain-guid") << QStringLiteral("plain-guid");
    // Here the value would itself contain an equals sign, so the whole guid comes back instead of
    // "a=b".
    QTest::newRow("two equals: whole guid")
        << QStringLiteral("http://n/a?id=a=b") << QStringLiteral("http://n/a?id=a=b");
    QTest::newRow("no id parameter") << QStringLiteral("http://n/a?x=1") << QStringLiteral("http://n/a?x=1");
    QTest::newRow("id= is case-sensitive")
        << QStringLiteral("http://n/a?ID=3") << QStringLiteral("http://n/a?ID=3");
}

void TestNewsParser::newsId()
{
    QFETCH(QString, guid);
    QFETCH(QString, id);
    QCOMPARE(NewsParser::parseNewsId(guid), id);
}

void TestNewsParser::newsDate_data()
{
    // formatNewsDate moves the time in front of the date and keeps any UTC offset after the time;
    // text without a time part, or that is not a date, comes back unchanged.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("utc") << QStringLiteral("2010-05-12T14:30:00Z") << QStringLiteral("14:30:00  12-05-2010");
    // The +02:00 time is not converted to UTC; the offset stays on the time as written.
    QTest::newRow("offset kept") << QStringLiteral("2010-05-12T08:00:00+02:00")
                                 << QStringLiteral("08:00:00+02:00  12-05-2010");
    QTest::newRow("date only unchanged") << QStringLiteral("2010-05-12") << QStringLiteral("2010-05-12");
    // A string that contains a T separator still passes through unchanged when its parts are not a
    // date and a time.
    QTest::newRow("not a date") << QStringLiteral("yesterdayTnoon") << QStringLiteral("yesterdayTnoon");
}

void TestNewsParser::newsDate()
{
    QFETCH(QString, text);
    QFETCH(QString, formatted);
    QCOMPARE(NewsParser::formatNewsDate(text), formatted);
}

QTEST_GUILESS_MAIN(TestNewsParser)
#include "tst_newsparser.moc"
