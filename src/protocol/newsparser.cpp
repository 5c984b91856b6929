// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsparser.h"

#include "dataprovider.h"
#include "newsitem.h"
#include "newslist.h"

#include <QDebug>
#include <QList>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <utility>

// Walks the XML as a stream, keeping a stack of the open elements. When an element closes, its
// gathered text goes into the field its name selects. When an item closes, those fields become one
// NewsItem and, unless contentOnly, one id in list. Returns false only for a null list or an XML
// error other than a premature end.
bool NewsParser::parse(const QByteArray &bytes, NewsList *list, bool contentOnly)
{
    if (!list)
        return false;
    // The articles go to the provider after the list is released: its lock comes before a list's.
    QList<NewsItem *> items;
    QMutexLocker locker(list);
    // With contentOnly the ids already in the list stay untouched; otherwise this answer's ids
    // replace them.
    if (!contentOnly)
        list->clear();

    QXmlStreamReader reader(bytes);
    // Each open element with the character data gathered so far: a writer may split one text into
    // several pieces (text and CDATA, or a CDATA section broken around a "]]>" of the article), and only
    // the whole is a title or an article.
    QList<std::pair<QString, QString>> open;
    QString title;
    QString creator;
    QString date;
    QString id;
    QString content;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            open.append({reader.name().toString(), QString()});
            break;
        case QXmlStreamReader::Characters:
            // Text that is only whitespace is skipped, and so is text outside any element.
            if (!reader.isWhitespace() && !open.isEmpty())
                open.last().second += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            if (open.isEmpty())
                break;
            // name() is the local name, so a prefixed element such as x:title is handled as title.
            const auto [element, text] = open.takeLast();
            // An element with empty text leaves the value found earlier in the item.
            if (!text.isEmpty()) {
                if (element == QLatin1String("title"))
                    title = text;
                else if (element == QLatin1String("creator"))
                    creator = text;
                else if (element == QLatin1String("date"))
                    date = formatNewsDate(text);
                else if (element == QLatin1String("guid"))
                    id = parseNewsId(text);
                else if (element == QLatin1String("encoded"))
                    content = text;
            }
            // The fields are cleared after each item so that the next item starts empty. Its id is
            // appended in document order.
            if (element == QLatin1String("item")) {
                content = decorateContent(content, title, creator);
                if (!contentOnly)
                    list->append(new QString(id));
                items.append(new NewsItem(id, title, date, content, creator));
                title.clear();
                creator.clear();
                date.clear();
                id.clear();
                content.clear();
            }
            break;
        }
        default:
            break;
        }
    }
    // By this point every id of the answer is in the list, before any article reaches the
    // provider.
    locker.unlock();
    for (NewsItem *item : std::as_const(items))
        DataProvider::instance()->putNewsItem(item, contentOnly);

    // After a cut-off answer, the articles read before the cut have already been handed to the
    // provider above.
    if (!reader.hasError() || reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return true;
    qWarning().noquote() << "[NewsParser.parse]"
                         << "XML ERROR:" << reader.lineNumber() << ": "
                         << QLatin1Char('"') + reader.errorString() + QLatin1Char('"');
    return false;
}

// Splits on "?" and "&" and returns the value of the first part starting with "id=". Example:
// "news?lang=en&id=123" becomes ["news", "lang=en", "id=123"], which gives "123". With no
// separator, or with "id=1=2" (three pieces), the whole guid is returned after a warning.
QString NewsParser::parseNewsId(const QString &guid)
{
    static const QRegularExpression separators(QStringLiteral("[?&]"));
    const QStringList parts = guid.split(separators);
    if (parts.size() >= 2) {
        // The search starts at 1, so the part before the first separator is never taken as the id.
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (!parts.at(i).startsWith(QLatin1String("id=")))
                continue;
            const QStringList pieces = parts.at(i).split(QLatin1Char('='));
            if (pieces.size() == 2)
                return pieces.at(1);
            // Only the first part starting with "id=" is considered, even if its value cannot be
            // read.
            break;
        }
    }
    qWarning().noquote() << "[NewsParser.parseNewsId] Cannot parse guide:"
                         << QLatin1Char('"') + guid + QLatin1Char('"');
    return guid;
}

QString NewsParser::formatNewsDate(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[TZ]"));
    // SkipEmptyParts drops the empty piece after the final Z. A date without a time, or with more
    // pieces, gives a count other than 2 and is returned as it came.
    const QStringList parts = text.split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return text;
    const QStringList ymd = parts.at(0).split(QLatin1Char('-'));
    if (ymd.size() != 3)
        return text;
    return parts.at(1) + QLatin1String("  ") + ymd.at(2) + QLatin1Char('-') + ymd.at(1) + QLatin1Char('-') +
           ymd.at(0);
}

QString NewsParser::decorateContent(const QString &content, const QString &title, const QString &creator)
{
    // Shows the title as a bold paragraph above the article and adds, after it, an image from the
    // resources whose file name is the creator text.
    return QLatin1String("<p><b>") + title + QLatin1String("</b></p>") + content +
           QStringLiteral("<img src=\"qrc:/images/news/%1.gif\" align=\"right\"/>").arg(creator);
}
