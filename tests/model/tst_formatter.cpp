// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formatter.h"

#include <QRandomGenerator>
#include <QTest>

#include <charconv>
#include <cmath>
#include <cstring>

// Each private slot is one QtTest case; a slot named X_data fills a table of rows that QtTest
// feeds to the slot X one row at a time, and X reads the columns back with QFETCH.
class TestFormatter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ignored");
        QTest::addColumn<double>("value");
        QTest::newRow("blanks around") << " 1.5 "
                                       << "" << 1.5;
        QTest::newRow("plus sign") << "+2"
                                   << "" << 2.0;
        QTest::newRow("no leading digit") << "-.5"
                                          << "" << -0.5;
        QTest::newRow("exponent") << "1.5e3"
                                  << "" << 1500.0;
        QTest::newRow("marks skipped") << "1'234.5%"
                                       << "%'" << 1234.5;
        QTest::newRow("blank before a skipped mark") << "-2.5 %"
                                                     << "%" << -2.5;
        // These are the digits of the "marks skipped" row, but the apostrophe is not listed, so
        // the whole text is rejected and reads as 0.
        QTest::newRow("marks not skipped") << "1'234.5"
                                           << "%" << 0.0;
        QTest::newRow("decimal comma") << "1,5"
                                       << "" << 0.0;
        QTest::newRow("trailing text") << "1.5x"
                                       << "" << 0.0;
        QTest::newRow("sign only") << "-"
                                   << "" << 0.0;
        QTest::newRow("empty") << ""
                               << "" << 0.0;
        QTest::newRow("not latin") << "\u0661"
                                   << "" << 0.0;
        // 1e999 overflows a double, and the expected 0.0 shows that overflow counts as failure
        // rather than giving infinity.
        QTest::newRow("out of range") << "1e999"
                                      << "" << 0.0;
    }
    void number()
    {
        QFETCH(QString, text);
        QFETCH(QString, ignored);
        QFETCH(double, value);
        // QCOMPARE compares doubles with Qt's fuzzy comparison, so numberMatchesFromChars checks
        // bit-exact results separately.
        QCOMPARE(Formatter::number(text, ignored), value);
    }

    // Plain decimals take a shortcut; it must give the very double the full reader gives.
    void numberMatchesFromChars()
    {
        // A fixed seed makes every run generate the same 200000 texts, so a reported failing text
        // can be reproduced.
        QRandomGenerator random(42);
        for (int i = 0; i < 200000; ++i) {
            QByteArray text = random.bounded(3) == 0 ? "-" : "";
            const int digits = random.bounded(1, 19);
            // dot ranges from -1 to digits: -1 means no dot, d from 0 to digits-1 puts the dot
            // before digit d, and digits puts a trailing dot; with 3 digits, dot 0 gives ".123"
            // and dot 3 gives "123.".
            const int dot = random.bounded(digits + 2) - 1;
            for (int d = 0; d < digits; ++d) {
                if (d == dot)
                    text += '.';
                text += char('0' + random.bounded(10));
            }
            if (dot == digits)
                text += '.';
            double expected = 0;
            // std::from_chars is the reference reader; it accepts a leading minus, a leading dot
            // and a trailing dot, which are all forms the generator can produce.
            const auto [end, error] = std::from_chars(text.constBegin(), text.constEnd(), expected);
            if (error != std::errc() || end != text.constEnd())
                expected = 0;
            const double actual = Formatter::number(QString::fromLatin1(text));
            // memcmp compares bit patterns, so values one ulp apart, or 0.0 against -0.0, count as
            // different; for example "-000" reads as -0.0 through from_chars, so the shortcut must
            // keep the sign of zero.
            if (std::memcmp(&actual, &expected, sizeof actual) != 0)
                QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3")
                                     .arg(QString::fromLatin1(text))
                                     .arg(actual, 0, 'g', 17)
                                     .arg(expected, 0, 'g', 17)));
        }
    }

    void sign_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sign");
        QTest::newRow("positive") << "0.5" << 1;
        QTest::newRow("small negative") << "-0.01" << -1;
        QTest::newRow("zero") << "0.000" << 0;
        QTest::newRow("not a number") << "abc" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("minus only") << "-" << 0;
        QTest::newRow("dot only") << "." << 0;
        // Negative zero gives 0, not -1, so sign looks at the value rather than at the minus
        // character.
        QTest::newRow("negative zero") << "-0.0" << 0;
        QTest::newRow("two dots") << "1.2.3" << 0;
        QTest::newRow("blanks around") << " -2.5 " << -1;
        QTest::newRow("plus sign") << "+3" << 1;
        QTest::newRow("exponent") << "-1e-3" << -1;
        // Four hundred zeros before the 1 put the value below the smallest double, so it reads as
        // zero and the sign is 0.
        QTest::newRow("underflows to zero")
            << QStringLiteral("0.") + QString(400, u'0') + QStringLiteral("1") << 0;
        // The value here is 1e-14; a nonzero value this small must still count as positive, so
        // sign applies no tolerance around zero.
        QTest::newRow("fifteen digits") << "0.00000000000001" << 1;
    }
    void sign()
    {
        QFETCH(QString, text);
        QFETCH(int, sign);
        QCOMPARE(Formatter::sign(text), sign);
    }

    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("rounded");
        // 0.125 is exactly representable, so this row tests a real tie: rounded to 2 digits it
        // goes up to 0.13.
        QTest::newRow("half up") << 0.125 << 2 << 0.13;
        // Ties go toward positive infinity here, so -2.5 becomes -2.0 where std::round would give
        // -3.
        QTest::newRow("negative half goes up") << -2.5 << 0 << -2.0;
        QTest::newRow("down") << 1.2344 << 3 << 1.234;
    }
    void round()
    {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(double, rounded);
        QCOMPARE(Formatter::round(value, digits), rounded);
    }

    void roundText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("result");
        QTest::newRow("five digits") << "1.234567" << 5 << "1.23457";
        // Only six significant digits are written, so rounding 1234.56789 to 5 places still ends
        // as "1234.57".
        QTest::newRow("six significant") << "1234.56789" << 5 << "1234.57";
        QTest::newRow("whole number unchanged") << "1234" << 5 << "1234";
        QTest::newRow("grouped") << "12'345.678" << 2 << "12345.7";
        QTest::newRow("percent sign") << "-1.005%" << 2 << "-1";
        QTest::newRow("trailing zeros dropped") << "2.50000" << 4 << "2.5";
        QTest::newRow("half away from zero") << "0.5" << 0 << "1";
        QTest::newRow("negative half away from zero") << "-0.5" << 0 << "-1";
        // Rounding to 2 places leaves 30906.25 unchanged; the six-digit limit then meets a tie at
        // the seventh significant digit, and that tie must go up.
        QTest::newRow("half at the seventh digit goes up") << "30906.25" << 2 << "30906.3";
        // Past six integer digits the output switches to exponent form, the same as 'g' with
        // precision 6.
        QTest::newRow("million in exponent form") << "1234567.8" << 2 << "1.23457e+06";
        // Text that does not parse reads as 0 and is written as "0".
        QTest::newRow("not a number") << "a.b" << 2 << "0";
    }
    void roundText()
    {
        QFETCH(QString, text);
        QFETCH(int, digits);
        QFETCH(QString, result);
        QCOMPARE(Formatter::roundText(text, digits), result);
    }

    // The text is written without Qt's number formatting for speed; it must still match it everywhere.
    void roundTextMatchesQtFormatting()
    {
        QRandomGenerator random(20261212);
        // Hand-picked texts near the switch between fixed and exponent form, ties at several
        // positions, signed zero and values at the top of the double range are checked before the
        // random ones.
        QStringList texts = {"0.0",
                             "-0.0",
                             "0.000001",
                             "0.0000049",
                             "0.00001",
                             "0.0001",
                             "999999.5",
                             "999999.49",
                             "99999.95",
                             "-99999.95",
                             "100000.0",
                             "123456.5",
                             "1234565.0",
                             "30906.25",
                             "-30906.25",
                             "0.1234565",
                             "4503599627370495.5",
                             "9007199254740993.0",
                             "1e300.",
                             "1.5e300",
                             "2.5e-7",
                             "1.7976931348623157e308"};
        for (int i = 0; i < 200000; ++i) {
            // whole sets the largest integer part, up to 16 digits: the modulus 10^whole + 1 keeps
            // the value in 0..10^whole, so whole 0 gives a modulus of 2 and an integer part of 0
            // or 1.
            const int whole = random.bounded(17);
            const int places = random.bounded(1, 10);
            QString text = random.bounded(4) == 0 ? QStringLiteral("-") : QString();
            text += QString::number(random.generate64() % quint64(std::pow(10.0, whole) + 1));
            text += QLatin1Char('.');
            for (int p = 0; p < places; ++p) // halves and their neighbours are the interesting cases
                text += QLatin1Char(char('0' + (random.bounded(3) == 0 ? 5 : random.bounded(10))));
            texts.append(text);
        }
        for (const QString &text : std::as_const(texts)) {
            for (int digits : {0, 2, 4, 5}) {
                // The expected text is built the slow way: read the value with the percent sign
                // and apostrophe skipped, round it numerically, then have Qt write six significant
                // digits with 'g'.
                const double value = Formatter::number(text, u"%'");
                const double rounded = digits == 0 ? std::round(value) : Formatter::round(value, digits);
                const QString expected = QString::number(rounded, 'g', 6);
                const QString actual = Formatter::roundText(text, digits);
                if (actual != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 to %2 places: %3, Qt writes %4")
                                         .arg(text)
                                         .arg(digits)
                                         .arg(actual, expected)));
            }
        }
    }

    void formatPercent()
    {
        // The text is cut to two places and gets a space before the percent sign; a whole number
        // such as "3" gets no decimals added.
        QCOMPARE(Formatter::formatPercent(QStringLiteral("-1.2345")), QStringLiteral("-1.23 %"));
        QCOMPARE(Formatter::formatPercent(QStringLiteral("3")), QStringLiteral("3 %"));
    }

    void formatNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("short") << "999.5"
                               << "999.5";
        QTest::newRow("thousands") << "1234.5"
                                   << "1'234.5";
        QTest::newRow("millions") << "1234567"
                                  << "1'234'567";
        QTest::newRow("six digits") << "123456.25"
                                    << "123'456.25";
        // With several dots, the digits before the first dot are grouped and those after the last
        // dot become the fraction, so "1234.5.6" gives "1'234.6".
        QTest::newRow("fraction after last dot") << "1234.5.6"
                                                 << "1'234.6";
        // A dot with nothing after it is dropped instead of being kept as a trailing separator.
        QTest::newRow("empty fraction") << "1234."
                                        << "1'234";
        // The sign stays in front of the grouped digits.
        QTest::newRow("negative") << "-123456.5"
                                  << "-123'456.5";
        // The minus sign does not count as a digit, so three digits take no separator and no
        // apostrophe appears after the sign.
        QTest::newRow("negative three digits") << "-123"
                                               << "-123";
        QTest::newRow("empty") << ""
                               << "";
    }
    void formatNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(Formatter::formatNumber(text), result);
    }

    void formatTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("padHour");
        QTest::addColumn<QString>("result");
        // logged says whether formatTime must print a debug message; QTest::ignoreMessage both
        // hides that message and fails the row if it never comes.
        QTest::addColumn<bool>("logged");
        QTest::newRow("six digits") << "173005" << false << "17:30:05" << false;
        // Five digits mean a one-digit hour, and padHour decides whether a leading zero is added:
        // "93015" becomes "09:30:15" or "9:30:15".
        QTest::newRow("five digits padded") << "93015" << true << "09:30:15" << false;
        QTest::newRow("five digits unpadded") << "93015" << false << "9:30:15" << false;
        QTest::newRow("empty") << "" << true << "" << false;
        // Any length other than five or six, and any non-empty text, comes back unchanged and is
        // logged, even text that is already formatted.
        QTest::newRow("four digits") << "9301" << true << "9301" << true;
        QTest::newRow("already formatted") << "09:30:15" << true << "09:30:15" << true;
    }
    void formatTime()
    {
        QFETCH(QString, text);
        QFETCH(bool, padHour);
        QFETCH(QString, result);
        QFETCH(bool, logged);
        // The expected message must match character for character, quotes included.
        if (logged)
            QTest::ignoreMessage(
                QtDebugMsg,
                qPrintable(
                    QStringLiteral("\"Formatter [formatTime()] : incorrect string length: %1\"").arg(text)));
        QCOMPARE(Formatter::formatTime(text, padHour), result);
    }

    void formatLinks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        // [url]X[/url] uses X as both address and link text, while [url=X]T[/url] uses X as the
        // address and T as the text.
        QTest::newRow("address") << "See [url]http://a.ch/x[/url]."
                                 << "See <a href='http://a.ch/x'>http://a.ch/x</a>.";
        QTest::newRow("labelled") << "[url=https://b.ch]Bank[/url]!"
                                  << "<a href='https://b.ch'>Bank</a>!";
        QTest::newRow("no markup") << "plain [b]text[/b]"
                                   << "plain [b]text[/b]";
        QTest::newRow("same link twice") << "[url]u[/url] and [url]u[/url]"
                                         << "<a href='u'>u</a> and <a href='u'>u</a>";
        QTest::newRow("two links, both forms") << "[url]a[/url] [url=b]B[/url] [url]c[/url]"
                                               << "<a href='a'>a</a> <a href='b'>B</a> <a href='c'>c</a>";
        // Tags are matched case-sensitively, so upper-case tags pass through untouched.
        QTest::newRow("upper case is not markup") << "[URL]a[/URL]"
                                                  << "[URL]a[/URL]";
        // An opening tag with no closing tag is left as it is.
        QTest::newRow("unclosed") << "[url]a"
                                  << "[url]a";
    }
    void formatLinks()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(Formatter::formatLinks(text), result);
    }
    // Every level of nesting doubled the text: 40 levels grew a 440-character message past a terabyte.
    void formatLinksNestedMarkupStaysBounded()
    {
        // Forty opening tags around one character, then forty closing tags, is the nesting case
        // that used to blow up.
        const QString text =
            QStringLiteral("[url]").repeated(40) + QLatin1Char('x') + QStringLiteral("[/url]").repeated(40);
        const QString result = Formatter::formatLinks(text);
        // A bound of 64 times the input only allows growth proportional to the text, and the
        // innermost link must still be formed.
        QVERIFY(result.size() < 64 * text.size());
        QVERIFY(result.contains(QLatin1String("<a href='x'>x</a>")));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no display is needed; the moc
// include provides the Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestFormatter)
#include "tst_formatter.moc"
