// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keymap.h"

namespace {

QString names(const QList<QKeySequence> &keys)
{
    // Each key is written in the platform's own spelling and escaped, because html() puts the
    // result into the table as it is. The keys are joined with commas.
    QStringList out;
    for (const QKeySequence &key : keys)
        out << key.toString(QKeySequence::NativeText).toHtmlEscaped();
    return out.join(QStringLiteral(", "));
}

// Lets html() list keys that have no shortcut of their own here, such as the arrows the lists
// handle.
QString names(std::initializer_list<QKeyCombination> keys)
{
    QList<QKeySequence> sequences;
    for (const QKeyCombination key : keys)
        sequences << QKeySequence(key);
    return names(sequences);
}

} // namespace

QList<QKeySequence> KeyMap::backKeys()
{
    // Each sequence becomes a separate shortcut; the key map lists them in this order.
    return {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::ALT | Qt::Key_Left),
            QKeySequence(Qt::Key_Backspace)};
}

QList<QKeySequence> KeyMap::refreshKeys()
{
    return {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_R)};
}

QList<QKeySequence> KeyMap::menuKeys()
{
    return {QKeySequence(Qt::Key_F10)};
}

QList<QKeySequence> KeyMap::searchKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_F)};
}

QList<QKeySequence> KeyMap::quitKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::Key_Q)};
}

QList<QKeySequence> KeyMap::tabKeys(int position)
{
    // Key_0 to Key_9 are consecutive codes, so position 3 gives Key_3. Ctrl comes first and Alt
    // last, and html() relies on that order.
    const auto digit = Qt::Key(Qt::Key_0 + position);
    return {QKeySequence(Qt::CTRL | digit), QKeySequence(Qt::ALT | digit)};
}

QString KeyMap::html()
{
    const auto name = [](const QKeySequence &key) {
        return key.toString(QKeySequence::NativeText).toHtmlEscaped();
    };
    // The 18 tab shortcuts are shown as two ranges, built from the first (Ctrl) and last (Alt)
    // sequence of positions 1 and 9.
    const QString tabs = QStringLiteral("%1 \u2026 %2, %3 \u2026 %4")
                             .arg(name(tabKeys(1).first()), name(tabKeys(9).first()), name(tabKeys(1).last()),
                                  name(tabKeys(9).last()));
    // Each row pairs key names with a translated meaning. Tab, the arrows and the row-menu keys
    // are listed, though the window makes no shortcut for them.
    const QList<std::pair<QString, QString>> rows{
        {tabs, tr("key_tabs")},
        {names({Qt::Key_Up, Qt::Key_Down}), tr("key_rows")},
        {names({Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End}), tr("key_pages")},
        {names({Qt::Key_Enter}), tr("key_open")},
        {names({Qt::Key_Menu, Qt::SHIFT | Qt::Key_F10}), tr("key_row_menu")},
        {names(menuKeys()) + QStringLiteral(", ") + names({Qt::Key_Alt}), tr("key_menu")},
        {names(backKeys()), tr("key_back")},
        {names(refreshKeys()), tr("key_refresh")},
        {names(searchKeys()), tr("key_search")},
        {names({Qt::Key_Tab, Qt::SHIFT | Qt::Key_Tab}), tr("key_focus")},
        {names(quitKeys()), tr("key_quit")},
    };
    QString out = QStringLiteral("<h3>") + tr("keyboard").toHtmlEscaped() +
                  QStringLiteral("</h3><table cellspacing=\"0\" cellpadding=\"3\">");
    // Only the meaning is escaped here, because names() has already escaped the key cells.
    for (const auto &[keys, meaning] : rows)
        out += QStringLiteral("<tr><td><b>") + keys + QStringLiteral("</b></td><td>") +
               meaning.toHtmlEscaped() + QStringLiteral("</td></tr>");
    return out + QStringLiteral("</table>");
}
