#pragma once

#include <QObject>

class QTextBrowser;

// Keeps finger drags on the article view from selecting text: moves are swallowed while the button is down.
class QWebViewSelectionSuppressor final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QWebViewSelectionSuppressor)

public:
    explicit QWebViewSelectionSuppressor(QObject *parent = nullptr);
    ~QWebViewSelectionSuppressor() override;

    // Leaves only link clicks to the view, filters its viewport, and becomes a child of the view.
    static QWebViewSelectionSuppressor *install(QTextBrowser *view);

    bool eventFilter(QObject *object, QEvent *event) override;

private:
    bool m_mousePressed = false;
};
