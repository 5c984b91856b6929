#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class CVMainWindow;
}

// The top-level window. It pauses the background refresh while it is not active and resumes it on the tab
// that was being refreshed.
class CVWidget final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CVWidget)

public:
    explicit CVWidget(QWidget *parent = nullptr);
    ~CVWidget() override;

    int rememberedTab() const { return m_rememberedTab; }

    // The application-wide and the window's own style sheets.
    static QString applicationStyleSheet();
    static QString windowStyleSheet();

protected:
    bool event(QEvent *event) override;

private:
    std::unique_ptr<Ui::CVMainWindow> m_ui;
    int m_rememberedTab = 0;
};
