#include "preferences/CLRPreferencesWindow.h"

#include "preferences/CLRPreferencePane.h"
#include "time/CLROptionsController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString frameKey = QStringLiteral("CCNPreferencesWindowFrameAutoSaveName");
constexpr QSize toolbarIconSize(32, 32);

// Qt's own icons stand in where the desktop's icon theme lacks one.
QIcon toolbarIcon(const QString &name, const QStyle *style)
{
    static const QHash<QString, QStyle::StandardPixmap> fallbacks = {
        {QStringLiteral("emblem-synchronizing"), QStyle::SP_BrowserReload},
        {QStringLiteral("preferences-system-time"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("preferences-desktop-notification"), QStyle::SP_MessageBoxInformation},
        {QStringLiteral("appointment-new"), QStyle::SP_FileDialogNewFolder},
        {QStringLiteral("preferences-other"), QStyle::SP_FileDialogListView},
        {QStringLiteral("preferences-desktop-color"), QStyle::SP_DesktopIcon},
        {QStringLiteral("preferences-desktop-sound"), QStyle::SP_MediaVolume},
        {QStringLiteral("help-about"), QStyle::SP_DialogHelpButton},
    };
    if (QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    // Some of Qt's icons come small or narrow only: scaled and centred on a square, every
    // button keeps the same height. Drawn at twice the size, so a doubled screen stays sharp
    // (an icon is scaled down, never up).
    const QSize size = toolbarIconSize * 2;
    QPixmap scaled = style->standardIcon(fallbacks.value(name, QStyle::SP_FileIcon))
                         .pixmap(size)
                         .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Pixels, whatever the screen's scale the style answered for.
    scaled.setDevicePixelRatio(1);
    QPixmap square(size);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawPixmap((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    painter.end();
    return QIcon(square);
}

} // namespace

CLRPreferencesWindow::CLRPreferencesWindow(CLROptionsController &options,
                                           const QList<CLRPreferencePane *> &panes, QWidget *parent)
    : QWidget(parent, Qt::Window), m_options(options), m_panes(panes), m_toolbar(new QButtonGroup(this)),
      m_stack(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("preferences"));
    auto *toolbarRow = new QHBoxLayout;
    toolbarRow->setSpacing(2);
    toolbarRow->addStretch();
    m_toolbar->setExclusive(true);
    for (int index = 0; index < m_panes.size(); ++index) {
        CLRPreferencePane *pane = m_panes.at(index);
        auto *button = new QToolButton(this);
        button->setObjectName(pane->preferenceIdentifier());
        button->setText(pane->preferenceTitle());
        button->setIcon(toolbarIcon(pane->preferenceIcon(), style()));
        button->setIconSize(toolbarIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        m_toolbar->addButton(button, index);
        toolbarRow->addWidget(button);
        m_stack->addWidget(pane);
    }
    toolbarRow->addStretch();
    connect(m_toolbar, &QButtonGroup::idClicked, this, &CLRPreferencesWindow::selectPane);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(toolbarRow);
    layout->addWidget(line);
    layout->addWidget(m_stack, 1);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    if (!m_panes.isEmpty()) {
        m_toolbar->button(0)->setChecked(true);
        setWindowTitle(m_panes.first()->preferenceTitle());
    }
    if (!restoreGeometry(m_options.userDefault(frameKey).toByteArray()))
        resize(sizeHint());
}

CLRPreferencePane *CLRPreferencesWindow::currentPane() const
{
    return qobject_cast<CLRPreferencePane *>(m_stack->currentWidget());
}

CLRPreferencePane *CLRPreferencesWindow::pane(const QString &identifier) const
{
    for (CLRPreferencePane *pane : m_panes) {
        if (pane->preferenceIdentifier() == identifier)
            return pane;
    }
    return nullptr;
}

void CLRPreferencesWindow::selectPane(int index)
{
    if (index < 0 || index >= m_panes.size())
        return;
    if (CLRPreferencePane *current = currentPane(); current && index != m_stack->currentIndex())
        current->paneWillDisappear();
    m_stack->setCurrentIndex(index);
    m_toolbar->button(index)->setChecked(true);
    setWindowTitle(m_panes.at(index)->preferenceTitle());
}

void CLRPreferencesWindow::closeEvent(QCloseEvent *event)
{
    saveFrame();
    if (CLRPreferencePane *current = currentPane())
        current->paneWillDisappear();
    QWidget::closeEvent(event);
}

void CLRPreferencesWindow::saveFrame()
{
    m_options.setUserDefault(frameKey, saveGeometry());
}
