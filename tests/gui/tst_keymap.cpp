// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "infowidget.h"
#include "keymap.h"
#include "translation.h"

#include <QApplication>
#include <QTest>
#include <QTranslator>

#include <memory>

// The key map as the info screen shows it, in the user's language.
class TestKeyMap : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row loads its own locale, so the key map is checked in English, German and French in
    // turn.
    void infoScreenListsTheKeys_data();
    void infoScreenListsTheKeys();

private:
    // Both translators are members so that they outlive the call that receives their pointers;
    // each row replaces both, destroying the previous row's pair.
    std::unique_ptr<QTranslator> m_qt;
    std::unique_ptr<QTranslator> m_app;
};

void TestKeyMap::infoScreenListsTheKeys_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << "en_US" << QStringList{"<h3>Keyboard</h3>", "Go back", "Quit"};
    QTest::newRow("German") << "de_CH" << QStringList{"<h3>Tastatur</h3>", "Zurück", "Beenden"};
    QTest::newRow("French") << "fr_CH" << QStringList{"<h3>Clavier</h3>", "Revenir en arrière", "Quitter"};
}

void TestKeyMap::infoScreenListsTheKeys()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, texts);
    m_qt = std::make_unique<QTranslator>();
    m_app = std::make_unique<QTranslator>();
    // Loading a localization is expected to log a debug line starting with this text, and the test
    // consumes that line instead of printing it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Load localization from")));
    Translation::installTranslations(QCoreApplication::instance(), m_qt.get(), m_app.get(), QLocale(locale));

    // The key map is built after the translators are installed, so its headings and labels come
    // out in the row's language.
    const QString keys = KeyMap::html();
    for (const QString &text : texts)
        QVERIFY2(keys.contains(text), qPrintable(text));
    // Every shortcut of the window is on the page, by its name in this language.
    for (const QList<QKeySequence> &sequences :
         {KeyMap::backKeys(), KeyMap::refreshKeys(), KeyMap::menuKeys(), KeyMap::searchKeys(),
          KeyMap::quitKeys(), KeyMap::tabKeys(1), KeyMap::tabKeys(9)}) {
        for (const QKeySequence &key : sequences) {
            // NativeText gives the key name as the platform shows it, and escaping makes the
            // search match the name as it appears inside HTML.
            const QString name = key.toString(QKeySequence::NativeText).toHtmlEscaped();
            QVERIFY2(keys.contains(name), qPrintable(name));
        }
    }
    // The info page has to embed the key map unchanged, so the whole string is searched for as one
    // piece.
    QVERIFY(InfoWidget::pageHtml().contains(keys));
}

QTEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"
