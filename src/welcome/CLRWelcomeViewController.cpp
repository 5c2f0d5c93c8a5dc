/*
 * Builds the welcome window for one build: its version line, release notes read from a given path
 * or a localized resource, the launch-at-login switch and a "don't show this again" box. The box
 * is kept per build, under the build number as its key: shouldShow reads that flag and closeEvent
 * writes the box's state into it. A dark cover widget sits over the whole content and is kept at
 * full size by resizeEvent. Each time the window is shown, the cover's opacity effect is animated
 * from 1 to 0 over five seconds, and the cover is then hidden.
 */
#include "welcome/CLRWelcomeViewController.h"

#include "appearance/CLRApplicationIcon.h"
#include "base/BuildInfo.h"
#include "base/Resources.h"
#include "preferences/CLRLaunchAtLoginSwitch.h"
#include "settings/CLROptionsController.h"

#include <QCheckBox>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int coverFadeMs = 5000;
const QColor coverColor(33, 34, 35);

// An empty build stands for the running build, so the constructor and shouldShow key the same flag
// when neither is given a build.
QString buildOrCurrent(const QString &build)
{
    return build.isEmpty() ? BuildInfo::buildNumber() : build;
}

QString readNotes(const QString &path)
{
    // An empty path falls back to the localized notes resource. A file that cannot be opened gives
    // an empty string, so the notes view is left blank rather than failing.
    QFile file(path.isEmpty() ? Resources::localizedPath(QStringLiteral("nivra-info"), QStringLiteral("txt"))
                              : path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Qt::Window makes this a top-level window even with a parent. Members initialise in declaration
// order, and m_build comes before m_versionString, so the version text already sees the resolved
// build number.
CLRWelcomeViewController::CLRWelcomeViewController(CLROptionsController &options, const QString &build,
                                                   const QString &notesPath, QWidget *parent)
    : QWidget(parent, Qt::Window), m_options(options), m_build(buildOrCurrent(build)),
      m_versionString(tr("Nivra %1 (%2) %3").arg(BuildInfo::shortVersion(), m_build, tr("release notes"))),
      m_infoString(readNotes(notesPath)), m_dontShow(new QCheckBox(tr("Don't show this again"), this)),
      m_backView(new QWidget(this))
{
    setObjectName(QStringLiteral("WelcomeScreen"));
    setWindowTitle(tr("Welcome to Nivra"));

    auto *imageView = new QLabel(this);
    imageView->setPixmap(CLRApplicationIcon::icon().pixmap(96, 96));
    imageView->setAlignment(Qt::AlignCenter);
    auto *version = new QLabel(m_versionString, this);
    version->setObjectName(QStringLiteral("versionString"));
    version->setAlignment(Qt::AlignCenter);
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    auto *info = new QPlainTextEdit(m_infoString, this);
    info->setObjectName(QStringLiteral("infoString"));
    info->setReadOnly(true);
    info->setAccessibleName(tr("Release notes"));
    m_dontShow->setObjectName(QStringLiteral("dontShow"));
    auto *close = new QPushButton(tr("Continue"), this);
    close->setDefault(true);
    // Continue closes through close(), so closeEvent stores the box's state exactly as closing the
    // window by other means does.
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_dontShow);
    bottom->addStretch();
    bottom->addWidget(close);
    // Starting at login is the user's choice, offered here and in the preferences.
    auto *launchAtLogin = new CLRLaunchAtLoginSwitch(options, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->addWidget(imageView);
    layout->addWidget(version);
    // Stretch factor 1 gives the notes all spare height when the window is resized.
    layout->addWidget(info, 1);
    layout->addWidget(launchAtLogin);
    layout->addLayout(bottom);
    resize(520, 460);

    // The cover only dims the content: clicks reach the controls under it.
    m_backView->setObjectName(QStringLiteral("backView"));
    m_backView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_backView->setAutoFillBackground(true);
    QPalette cover = m_backView->palette();
    cover.setColor(QPalette::Window, coverColor);
    m_backView->setPalette(cover);
    // fadeCover later takes this effect back through graphicsEffect() with a static_cast, which
    // holds only while this is the cover's one effect.
    m_backView->setGraphicsEffect(new QGraphicsOpacityEffect(m_backView));
    // The cover was created in the initializer list, before every other child, so it would sit
    // beneath them without raise(). It is not in the layout, so resizeEvent sizes it.
    m_backView->raise();
}

bool CLRWelcomeViewController::shouldShow(const CLROptionsController &options, const QString &build)
{
    // A build with no stored value gives an invalid QVariant, whose toBool() is false, so the
    // window shows until it is closed once with the box ticked.
    return !options.userDefault(buildOrCurrent(build)).toBool();
}

bool CLRWelcomeViewController::dontShow() const
{
    return m_dontShow->isChecked();
}

void CLRWelcomeViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The zero-delay timer starts the fade from the event loop after the show event has returned,
    // not inside it.
    QTimer::singleShot(0, this, &CLRWelcomeViewController::fadeCover);
}

void CLRWelcomeViewController::fadeCover()
{
    auto *effect = static_cast<QGraphicsOpacityEffect *>(m_backView->graphicsEffect());
    // The animation is parented to the window and deletes itself when it stops. When it finishes,
    // the cover is hidden at opacity 0.
    auto *fade = new QPropertyAnimation(effect, "opacity", this);
    fade->setDuration(coverFadeMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, m_backView, &QWidget::hide);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void CLRWelcomeViewController::closeEvent(QCloseEvent *event)
{
    // Written on every close, so closing with the box unticked clears a flag set earlier for the
    // same build.
    m_options.setUserDefault(m_build, dontShow());
    QWidget::closeEvent(event);
}

void CLRWelcomeViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Keeps the cover covering the window's whole rectangle at every size.
    m_backView->setGeometry(rect());
}
