// SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QMetaObject>
#include <QString>

class InertTextBrowser;
class QTextDocument;

// A shown page (an article, the info page, a version message) as a screen reader reads it: a read-only
// document whose text is what a sighted user reads. The document's own text marks table cells and frames
// with private-use characters and pictures with object-replacement characters; here cells are apart by
// tabs, rows and frames by line ends, and a picture is its alternative text (or its title).
class InertTextBrowserAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit InertTextBrowserAccessible(InertTextBrowser *browser);
    ~InertTextBrowserAccessible() override;
    InertTextBrowserAccessible(const InertTextBrowserAccessible &) = delete;
    InertTextBrowserAccessible &operator=(const InertTextBrowserAccessible &) = delete;

    // Makes Qt ask here for every InertTextBrowser; once per process.
    static void install();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(QAccessible::Text type) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    static QAccessibleInterface *create(const QString &className, QObject *object);

    InertTextBrowser *browser() const;
    // Reads the document again when it changed since the last question.
    void read() const;
    void append(const QString &text, int position) const;
    int offsetOf(int position) const;
    int positionOf(int offset) const;
    void select(int startOffset, int endOffset);

    QMetaObject::Connection m_changes;
    mutable bool m_stale = true;
    // The text as read, and for each of its characters (and its end) the document position it stands for.
    mutable QString m_text;
    mutable QList<int> m_positions;
};
