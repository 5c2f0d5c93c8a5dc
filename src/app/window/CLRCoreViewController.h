#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

struct CLRWindowCollaborators;
class CLRAppMenuController;
class CLRColorsController;
class CLRFocusController;
class CLROptionsController;
class CLRMenuOnClickButton;
class CLRStatusProgressBar;
class CLRTabButton;
class CLRTabViewController;
class QGraphicsOpacityEffect;
class QLabel;
class QVariantAnimation;

// The content of the main window: the title line that doubles as a status
// line (greeting, list name, short confirmations, the focus countdown), the
// three tab buttons, the lists, the focus bar along the top and the sync bar
// along the bottom. A status text always wins over title changes.
class CLRCoreViewController : public QWidget
{
    Q_OBJECT
public:
    CLRCoreViewController(const CLRWindowCollaborators &with, QWidget *parent = nullptr);
    // "Lists", "Reminders", "Completed": a tab's title, and what it holds.
    static QString tabTitle(int tab);
    static QString tabDescription(int tab);

    CLRTabViewController *tabViewController() const { return m_tabViewController; }
    // Needs the command controller for the menu button and the lists' keys, context
    // menus and scheduling offers; set once at start-up.
    void setAppMenuController(CLRAppMenuController *commands);
    int currentTab() const;

    // A click on tab button 1..3: a second click on the shown tab toggles its dashboard.
    void tabClicked(int tab);
    // Shows the tab (keyboard, travel to a date); nothing when it is already shown.
    void switchToTab(int tab);
    void showThirdTab();
    void grayAllButtons();

    void setWindowTitle(const QString &title);
    void scheduleTitleChange(const QString &title);
    void showImmediateMessage(const QString &message);
    void showQuitSyncMessage();
    QString titleLineText() const;
    QString winTitle() const { return m_winTitle; }

    void setBottomProgress(double fraction);
    void setStatusProgress(double fraction, bool fromLeft);

    // The focus countdown: started and stopped by the focus timer's state.
    void start();
    void stop();
    void secondElapsed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTab(int tab);
    // Hands the lists' keys, context menus and scheduling offers to the command controller,
    // once both the lists and the controller exist.
    void connectCommands();
    // The window's title follows the list shown.
    void connectLists();
    void showTitleText(const QString &text);
    void setFocusTitle(const QString &text);
    void blinkMenuButton();
    void refreshColors();
    // Colours at a point between the tabs' colours (0 Organize, 0.5 Do, 1 Done).
    void applyColors(float progress);
    static float tabProgress(int tab);

    CLROptionsController &m_options;
    const CLRColorsController &m_colors;
    CLRFocusController &m_focus;
    CLRTabViewController *m_tabViewController;
    CLRTabButton *m_tabButtons[3];
    CLRMenuOnClickButton *m_button;
    QLabel *m_titleView;
    QGraphicsOpacityEffect *m_titleOpacity;
    CLRStatusProgressBar *m_topProgressView;
    CLRStatusProgressBar *m_bottomProgressView;
    QPointer<CLRAppMenuController> m_commands;
    QVariantAnimation *m_tabColorAnimation;
    float m_colorProgress = 0;

    QString m_winTitle;
    QString m_focusTitle;
    bool m_animating = false;
    int m_titleGeneration = 0; // a newer title change cancels the fades of older ones
    QTimer m_timer;            // the focus countdown, every 0.1 s
};
