/*
 * Shows a dimmed, frameless, always-on-top window and keeps one panel centred on the screen under
 * the cursor. present picks that screen, then either asks for full screen on it under Wayland or
 * spans the whole virtual desktop. placeContent recomputes the panel's geometry after each
 * present, resize, move and layout request.
 */
#include "focus/views/CLRFullScreenWindow.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Black at three quarters: what lies beneath shows through, dimmed.
constexpr QRgb dimColor = qRgba(0, 0, 0, 191);

bool placesWindowsItself()
{
    // Matches wayland and its variants such as wayland-egl.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QScreen *workingScreen()
{
    // Falls back to the primary screen when the cursor is on no screen.
    if (QScreen *screen = QGuiApplication::screenAt(QCursor::pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}
} // namespace

CLRFullScreenWindow::CLRFullScreenWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    // Lets the alpha of the dim colour reach the screen instead of an opaque background.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QStringLiteral("Nivra"));
}

void CLRFullScreenWindow::setContent(QWidget *content)
{
    m_content = content;
    content->setParent(this);
    setFocusProxy(content);
    placeContent();
}

void CLRFullScreenWindow::present()
{
    m_screen = workingScreen();
    if (placesWindowsItself()) {
        setScreen(m_screen);
        showFullScreen();
    } else {
        setGeometry(m_screen->virtualGeometry());
        show();
    }
    placeContent();
    raise();
    activateWindow();
}

bool CLRFullScreenWindow::event(QEvent *event)
{
    // The panel's size follows its texts.
    if (event->type() == QEvent::LayoutRequest)
        placeContent();
    return QWidget::event(event);
}

void CLRFullScreenWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Source writes the dim colour with its alpha as it is, rather than blending it over what was
    // there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor::fromRgba(dimColor));
}

void CLRFullScreenWindow::resizeEvent(QResizeEvent *)
{
    placeContent();
}

void CLRFullScreenWindow::moveEvent(QMoveEvent *)
{
    placeContent();
}

void CLRFullScreenWindow::placeContent()
{
    if (!m_content)
        return;
    // The working screen's area in the window's coordinates.
    QRect area = rect();
    if (m_screen && !isFullScreen())
        area = m_screen->geometry().translated(-geometry().topLeft()).intersected(rect());
    if (area.isEmpty())
        area = rect();
    // The panel keeps its preferred size, grown to at least its minimum and cut to the area.
    QRect panel(QPoint(), m_content->sizeHint().expandedTo(m_content->minimumSize()).boundedTo(area.size()));
    panel.moveCenter(area.center());
    m_content->setGeometry(panel);
}
