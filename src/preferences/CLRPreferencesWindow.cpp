/*
 * Lays out the preferences window: one checkable tool button per pane in an exclusive group whose
 * ids are the pane indexes, a separator, and a stacked widget holding the panes in the same order.
 * A button click goes through selectPane, which tells the pane being left, switches the stack,
 * checks the button and retitles the window. Closing saves the window geometry into the options
 * and tells the shown pane it is being left.
 */
#include "preferences/CLRPreferencesWindow.h"

#include "preferences/CLRPreferencePane.h"
#include "settings/CLROptionsController.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// saveFrame stores the geometry under this key, and the constructor reads it back.
const QString frameKey = QStringLiteral("CCNPreferencesWindowFrameAutoSaveName");
constexpr QSize toolbarIconSize(32, 32);

// Nivra's own set, built in: one look beside any icon theme, light or dark.
QIcon toolbarIcon(const QString &name)
{
    // For example, the Sync pane's icon name "sync" becomes ":/icons/preferences/sync.svg" in the
    // application's resources.
    return QIcon(QStringLiteral(":/icons/preferences/%1.svg").arg(name));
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
    // The button id equals the index in m_panes and in the stack, which selectPane relies on.
    for (int index = 0; index < m_panes.size(); ++index) {
        CLRPreferencePane *pane = m_panes.at(index);
        auto *button = new QToolButton(this);
        button->setObjectName(pane->preferenceIdentifier());
        button->setText(pane->preferenceTitle());
        button->setIcon(toolbarIcon(pane->preferenceIcon()));
        button->setIconSize(toolbarIconSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        m_toolbar->addButton(button, index);
        toolbarRow->addWidget(button);
        // Adding a pane to the stack reparents it, so from here on the window owns the panes.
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
        // setChecked does not emit idClicked, so this only marks the button; the stack already
        // shows its first widget, and no pane is notified.
        m_toolbar->button(0)->setChecked(true);
        setWindowTitle(m_panes.first()->preferenceTitle());
    }
    // With no saved frame, as on first launch, restoreGeometry fails and the window falls back to
    // its size hint.
    if (!restoreGeometry(m_options.userDefault(frameKey).toByteArray()))
        resize(sizeHint());
}

CLRPreferencePane *CLRPreferencesWindow::currentPane() const
{
    // Null when the stack is empty.
    return qobject_cast<CLRPreferencePane *>(m_stack->currentWidget());
}

CLRPreferencePane *CLRPreferencesWindow::pane(const QString &identifier) const
{
    // A linear search by class name; the first matching pane wins.
    for (CLRPreferencePane *pane : m_panes) {
        if (pane->preferenceIdentifier() == identifier)
            return pane;
    }
    return nullptr;
}

void CLRPreferencesWindow::selectPane(int index)
{
    // Indexes out of range, including -1, are ignored.
    if (index < 0 || index >= m_panes.size())
        return;
    // Only a real change notifies the pane, so clicking the shown pane's button again leaves it
    // alone.
    if (CLRPreferencePane *current = currentPane(); current && index != m_stack->currentIndex())
        current->paneWillDisappear();
    m_stack->setCurrentIndex(index);
    // Checked here as well, so calls from outside the toolbar keep the buttons in step with the
    // stack.
    m_toolbar->button(index)->setChecked(true);
    setWindowTitle(m_panes.at(index)->preferenceTitle());
}

void CLRPreferencesWindow::closeEvent(QCloseEvent *event)
{
    // Every close stores the frame, before the pane is told and before the base handler runs.
    saveFrame();
    if (CLRPreferencePane *current = currentPane())
        current->paneWillDisappear();
    QWidget::closeEvent(event);
}

void CLRPreferencesWindow::saveFrame()
{
    m_options.setUserDefault(frameKey, saveGeometry());
}
