// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pipeparser.h"

#include <QTest>

namespace {

// Reads the "name" and "value" columns into pairs; a line too short for them is skipped, a line "stop"
// is refused.
class PairParser final : public PipeParser
{
public:
    // Filled in line order by parseLine; the test reads it after parse returns.
    QList<std::pair<QString, QString>> pairs;

protected:
    // Finds both columns by header name; the parse fails unless both are present.
    bool checkHeader() override
    {
        m_name = column(QStringLiteral("name"));
        m_value = column(QStringLiteral("value"));
        return m_name >= 0 && m_value >= 0;
    }
    bool parseLine(const QString &line) override
    {
        if (line == QLatin1String("stop"))
            return false;
        const QStringList values = fields(line);
        // A line with too few fields for the larger of the two indexes is skipped while the parse
        // goes on. For example, with name at 0 and value at 1, the line "a" has one field and is
        // left out.
        if (values.size() <= std::max(m_name, m_value))
            return true;
        pairs.append({values.at(m_name), values.at(m_value)});
        return true;
    }

private:
    // Stays -1 until checkHeader finds the column.
    int m_name = -1;
    int m_value = -1;
};

using Pairs = QList<std::pair<QString, QString>>;

} // namespace

class TestPipeParser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void baseAcceptsNothing()
    {
        // Without a subclass, the header check refuses any input and logs that it could not parse
        // the header.
        PipeParser parser;
        QTest::ignoreMessage(QtDebugMsg, "PipeParser : unable to parse header.");
        QVERIFY(!parser.parse(QStringLiteral("a|b\n1|2")));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("result");
        QTest::addColumn<Pairs>("pairs");
        // An empty text fails, because it has no header.
        QTest::newRow("empty") << "" << false << Pairs();
        QTest::newRow("header only") << "name|value" << true << Pairs();
        QTest::newRow("missing column") << "name|other\nx|1" << false << Pairs();
        QTest::newRow("records") << "name|value\na|1\nb|2\n" << true << Pairs{{"a", "1"}, {"b", "2"}};
        QTest::newRow("columns in any order, CR LF") << "value|x|name\r\n1|-|a\r\n"
                                                     << true << Pairs{{"a", "1"}};
        QTest::newRow("empty fields kept in records")
            << "name|value\n|1\na|" << true << Pairs{{"", "1"}, {"a", ""}};
        // Empty header pieces are dropped before the columns are numbered, so name becomes 0 and
        // value becomes 1; empty record fields are kept, as the row above shows.
        QTest::newRow("empty header pieces dropped") << "|name||value\na|1" << true << Pairs{{"a", "1"}};
        // When a name appears twice, column() returns the later index, so name is read from field
        // 2.
        QTest::newRow("repeated name keeps the later column")
            << "name|value|name\na|1|b" << true << Pairs{{"b", "1"}};
        QTest::newRow("short line skipped") << "name|value\na\nb|2" << true << Pairs{{"b", "2"}};
        // A false from parseLine ends the parse with false and keeps the pairs read before it.
        QTest::newRow("refused line ends the parse")
            << "name|value\na|1\nstop\nb|2" << false << Pairs{{"a", "1"}};
        QTest::newRow("no entity decoding") << "name|value\na&nbsp;b|1" << true << Pairs{{"a&nbsp;b", "1"}};
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, result);
        PairParser parser;
        QCOMPARE(parser.parse(text), result);
        QTEST(parser.pairs, "pairs");
    }

    void textFromBody()
    {
        // The bytes are read as Latin-1 (0xE9 becomes é), and reading stops at the first NUL, so
        // "tail" is dropped.
        QCOMPARE(PipeParser::textFromBody(QByteArray("a|\xe9\0tail", 8)), QStringLiteral("a|\u00e9"));
    }
};

QTEST_GUILESS_MAIN(TestPipeParser)
#include "tst_pipeparser.moc"
