// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inerttextbrowseraccessible.h"

#include "inerttextbrowser.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// QTextDocument's markers around frames and table cells (not exported by Qt).
constexpr char16_t BeginningOfFrame = 0xfdd0;
constexpr char16_t EndOfFrame = 0xfdd1;

// Whether the frame marker at the position opens a table cell right of another one.
bool opensLaterCell(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    // The cursor goes one past the marker, inside the cell that the marker may open.
    cursor.setPosition(position + 1);
    const QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(position + 1);
    // Only a cell that starts right after this marker and is not in the first column counts, so
    // cells on one row are joined by tabs.
    return cell.isValid() && cell.firstPosition() == position + 1 && cell.column() > 0;
}

// What a picture at the position says: its alternative text, else its title; a news source's logo, which
// has neither, is named after the source it shows (its file is named so). Other pictures are decoration.
QString pictureText(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    // A cursor's character format is that of the character before it, so one past the position
    // reads the picture itself.
    cursor.setPosition(position + 1);
    const QTextCharFormat format = cursor.charFormat();
    if (!format.isImageFormat())
        return QString();
    const QString alt = format.stringProperty(QTextFormat::ImageAltText).simplified();
    if (!alt.isEmpty())
        return alt;
    const QString title = format.stringProperty(QTextFormat::ImageTitle).simplified();
    if (!title.isEmpty())
        return title;
    static const QString newsLogos = QStringLiteral(":/images/news/");
    const QString source = format.toImageFormat().name();
    const qsizetype folder = source.indexOf(newsLogos);
    if (folder < 0)
        return QString();
    const QString file = source.mid(folder + newsLogos.size());
    // "qrc:/images/news/Wire.png" gives "Wire"; a name without a dot is kept whole.
    return file.left(file.lastIndexOf(QLatin1Char('.'))).simplified();
}

} // namespace

InertTextBrowserAccessible::InertTextBrowserAccessible(InertTextBrowser *browser)
    : QAccessibleWidget(browser, QAccessible::Document)
{
    // A text change only marks the flat text as stale; read rebuilds it when it is next asked for.
    m_changes = QObject::connect(browser, &QTextEdit::textChanged, browser, [this] { m_stale = true; });
}

InertTextBrowserAccessible::~InertTextBrowserAccessible()
{
    // The connection's context is the browser, not this interface, so it is cut here or the lambda
    // would outlive this.
    QObject::disconnect(m_changes);
}

void InertTextBrowserAccessible::install()
{
    // The static's initialiser runs once, so the factory is never registered twice.
    static const bool installed = [] {
        QAccessible::installFactory(&InertTextBrowserAccessible::create);
        return true;
    }();
    Q_UNUSED(installed)
}

QAccessibleInterface *InertTextBrowserAccessible::create(const QString &, QObject *object)
{
    // Other objects get null and are left to Qt's other factories.
    if (auto *browser = qobject_cast<InertTextBrowser *>(object))
        return new InertTextBrowserAccessible(browser);
    return nullptr;
}

InertTextBrowser *InertTextBrowserAccessible::browser() const
{
    return static_cast<InertTextBrowser *>(widget());
}

QAccessible::Role InertTextBrowserAccessible::role() const
{
    return QAccessible::Document;
}

QAccessible::State InertTextBrowserAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void *InertTextBrowserAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Handing out the text interface lets a screen reader read and select the flat text.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void InertTextBrowserAccessible::append(const QString &text, int position) const
{
    m_text += text;
    // m_positions runs parallel to m_text: each added character records the document position it
    // stands for.
    m_positions.insert(m_positions.size(), text.size(), position);
}

void InertTextBrowserAccessible::read() const
{
    // The flat text is rebuilt only after a change to the document.
    if (!m_stale)
        return;
    m_stale = false;
    m_text.clear();
    m_positions.clear();
    QTextDocument *document = browser()->document();
    // The last position is the end of the last block, which holds no character.
    const int end = qMax(0, document->characterCount() - 1);
    for (int position = 0; position < end; ++position) {
        const QChar character = document->characterAt(position);
        // Worked out before the switch; it is true at the very start and after a newline.
        const bool lineStart = m_text.isEmpty() || m_text.endsWith(QLatin1Char('\n'));
        switch (character.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case EndOfFrame:
            // Blank lines say nothing.
            if (!lineStart)
                append(QStringLiteral("\n"), position);
            break;
        case BeginningOfFrame:
            // A cell to the right of another is opened with a tab; any other frame starts a new
            // line.
            if (opensLaterCell(document, position))
                append(QStringLiteral("\t"), position);
            else if (!lineStart)
                append(QStringLiteral("\n"), position);
            break;
        case QChar::Nbsp:
            append(QStringLiteral(" "), position);
            break;
        case QChar::ObjectReplacementCharacter: {
            const QString said = pictureText(document, position);
            if (said.isEmpty())
                break;
            // "see[logo]today" reads "see Wire today": a space is added before the picture's text
            // unless one is there, and after it when a letter or digit follows.
            const bool spaced = lineStart || m_text.back().isSpace();
            const QChar next = document->characterAt(position + 1);
            append((spaced ? QString() : QStringLiteral(" ")) + said +
                       (next.isLetterOrNumber() ? QStringLiteral(" ") : QString()),
                   position);
            break;
        }
        default:
            // The other markers, which are private-use or non-characters, are left out.
            if (character.category() != QChar::Other_PrivateUse && !character.isNonCharacter())
                append(QString(character), position);
            break;
        }
    }
    // An end position is added once more, so m_positions is always one entry longer than m_text
    // and an offset equal to the length maps to the end.
    m_positions.append(end);
}

int InertTextBrowserAccessible::offsetOf(int position) const
{
    read();
    // The first character that stands for the position or one after it.
    const auto found = std::lower_bound(m_positions.cbegin(), m_positions.cend(), position);
    // Only a position past the end can miss, and it maps to the text's length.
    return found == m_positions.cend() ? int(m_text.size()) : int(found - m_positions.cbegin());
}

int InertTextBrowserAccessible::positionOf(int offset) const
{
    read();
    // The end entry means the list is never empty; an out-of-range offset is clamped to the first
    // or last position.
    return m_positions.at(qBound(0, offset, int(m_positions.size()) - 1));
}

void InertTextBrowserAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = browser()->textCursor();
    // The browser has one selection at most, which is always index 0.
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = offsetOf(cursor.selectionStart());
    *endOffset = offsetOf(cursor.selectionEnd());
}

int InertTextBrowserAccessible::selectionCount() const
{
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void InertTextBrowserAccessible::select(int startOffset, int endOffset)
{
    QTextCursor cursor = browser()->textCursor();
    cursor.setPosition(positionOf(startOffset));
    // The first call sets the anchor, and the second moves only the other end, which selects the
    // span.
    cursor.setPosition(positionOf(endOffset), QTextCursor::KeepAnchor);
    browser()->setTextCursor(cursor);
}

void InertTextBrowserAccessible::addSelection(int startOffset, int endOffset)
{
    // With only one selection possible, adding one replaces the current one.
    select(startOffset, endOffset);
}

void InertTextBrowserAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void InertTextBrowserAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        select(startOffset, endOffset);
}

int InertTextBrowserAccessible::cursorPosition() const
{
    return offsetOf(browser()->textCursor().position());
}

void InertTextBrowserAccessible::setCursorPosition(int position)
{
    // The cursor is placed as an empty selection at that offset.
    select(position, position);
}

QString InertTextBrowserAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        read();
        // The value is the whole flat text, the same text the offsets count in.
        return m_text;
    }
    return QAccessibleWidget::text(type);
}

QString InertTextBrowserAccessible::text(int startOffset, int endOffset) const
{
    read();
    // A negative or too large end means the end of the text; the start is then clamped into range.
    if (endOffset < 0 || endOffset > m_text.size())
        endOffset = int(m_text.size());
    startOffset = qBound(0, startOffset, endOffset);
    return m_text.mid(startOffset, endOffset - startOffset);
}

int InertTextBrowserAccessible::characterCount() const
{
    read();
    return int(m_text.size());
}

QRect InertTextBrowserAccessible::characterRect(int offset) const
{
    read();
    // Offsets outside the text get an empty rectangle.
    if (offset < 0 || offset >= m_text.size())
        return QRect();
    QTextCursor cursor(browser()->document());
    cursor.setPosition(positionOf(offset));
    const QRect start = browser()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = browser()->cursorRect(cursor);
    // The width is the step to the next character when it lies on the same line to the right; at a
    // line's end or a wrap, the font's average width is used.
    const int width = next.top() == start.top() && next.left() > start.left()
                          ? next.left() - start.left()
                          : browser()->fontMetrics().averageCharWidth();
    // Qt wants screen coordinates, so the viewport point is mapped to global.
    return QRect(browser()->viewport()->mapToGlobal(start.topLeft()), QSize(width, start.height()));
}

int InertTextBrowserAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    // A point outside the visible text gives -1.
    if (!browser()->viewport()->rect().contains(local))
        return -1;
    return offsetOf(browser()->cursorForPosition(local).position());
}

void InertTextBrowserAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    Q_UNUSED(endIndex)
    QTextCursor cursor(browser()->document());
    cursor.setPosition(positionOf(startIndex));
    const QRect target = browser()->cursorRect(cursor);
    // Nothing scrolls when the start is already in view.
    if (browser()->viewport()->rect().contains(target))
        return;
    QScrollBar *bar = browser()->verticalScrollBar();
    // The rectangle is relative to the viewport, so adding its top brings the start's line to the
    // top.
    bar->setValue(bar->value() + target.top());
}

QString InertTextBrowserAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset)
    *startOffset = 0;
    *endOffset = characterCount();
    // No attributes are reported; the one empty run spans the whole text.
    return QString();
}
