#pragma once

#include <QMainWindow>

class CLRCoreDataController;
class QListWidget;
class QTabWidget;

// The main window: the three lists as tabs, each a plain list of its tasks.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(CLRCoreDataController *store, QWidget *parent = nullptr);

    // Reads the three lists from the store again.
    void showData();

private:
    void updateTitle(int tab);

    CLRCoreDataController *m_store;
    QTabWidget *m_tabs;
    QListWidget *m_organize;
    QListWidget *m_do;
    QListWidget *m_done;
};
