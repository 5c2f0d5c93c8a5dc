#pragma once

#include <QString>
#include <QWidget>

class CLROptionsController;
class QCheckBox;

// The welcome window of a build: its version, its release notes, the offer to
// start Nivra at login and a do-not-show-again box that holds for this build only
// (a flag stored under the build number). A dark cover fades away over the
// content when it opens.
class CLRWelcomeViewController : public QWidget
{
    Q_OBJECT
public:
    // build: the build whose flag the window keeps; notesPath: the release notes ("nivra-info.txt").
    explicit CLRWelcomeViewController(CLROptionsController &options, const QString &build = QString(),
                                      const QString &notesPath = QString(), QWidget *parent = nullptr);

    // False once the window was closed with the box ticked in this build.
    static bool shouldShow(const CLROptionsController &options, const QString &build = QString());

    QString versionString() const { return m_versionString; }
    // Empty when the notes cannot be read.
    QString infoString() const { return m_infoString; }
    bool dontShow() const;
    QWidget *backView() const { return m_backView; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fadeCover();

    CLROptionsController &m_options;
    QString m_build;
    QString m_versionString;
    QString m_infoString;
    QCheckBox *m_dontShow;
    QWidget *m_backView;
};
