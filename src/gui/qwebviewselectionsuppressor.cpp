/*
 * Stops a QTextBrowser from selecting text under finger drags while keeping its links clickable.
 * install() limits the view to link interaction and puts a filter on its viewport; the filter is a
 * child of the view. The filter tracks the left button and swallows mouse moves while it is down.
 */
#include "qwebviewselectionsuppressor.h"

#include <QMouseEvent>
#include <QTextBrowser>

QWebViewSelectionSuppressor::QWebViewSelectionSuppressor(QObject *parent) : QObject(parent)
{
}

QWebViewSelectionSuppressor::~QWebViewSelectionSuppressor() = default;

QWebViewSelectionSuppressor *QWebViewSelectionSuppressor::install(QTextBrowser *view)
{
    view->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    auto *suppressor = new QWebViewSelectionSuppressor(view);
    view->viewport()->installEventFilter(suppressor);
    return suppressor;
}

bool QWebViewSelectionSuppressor::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_mousePressed = true;
        return false;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_mousePressed = false;
        return false;
    case QEvent::MouseMove:
        // Presses and releases always pass through, so a tap still opens a link; only the drag in
        // between is dropped.
        return m_mousePressed;
    default:
        return false;
    }
}
