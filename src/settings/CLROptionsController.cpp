#include "settings/CLROptionsController.h"

#include "base/CLRSharedInstance.h"

#include "base/CLRPrivateFiles.h"
#include "base/Clock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char firstLaunchKey[] = "CLR_FIRST_LAUNCH_DATE";
const char hourNotificationsKey[] = "CLR_HOUR_NOTIFS";
const char dropboxKey[] = "CLR_DROPBOX_ENABLED";
const char iCloudKey[] = "CLR_ICLOUD_ENABLED";
const char topBarLabelsKey[] = "CLR_TOP_BAR_LABELS";
const char userNameKey[] = "CLR_USER_NAME";
const char tutorialStepKey[] = "CLR_TUTORIAL_STEP";
const char goalStringKey[] = "goal string";

CLRSharedInstance<CLROptionsController> sharedInstance;

QString defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/nivra/nivra.conf");
}
} // namespace

CLROptionsController::CLROptionsController(const QString &settingsFile)
    : m_settings(std::make_unique<QSettings>(settingsFile.isEmpty() ? defaultSettingsFile() : settingsFile,
                                             QSettings::IniFormat))
{
    // The settings say when the user works and what they call themselves: their folder is
    // private (QSettings would make it readable by everyone), and so is the file. Our own
    // folder is narrowed too when an earlier Nivra made it, the file whoever made it open.
    const QFileInfo folder(QFileInfo(m_settings->fileName()).absolutePath());
    if (!folder.exists() || settingsFile.isEmpty())
        CLRPrivateFiles::makePrivateFolder(folder.filePath());
    CLRPrivateFiles::makePrivate(m_settings->fileName());
    // A half-written settings file must never replace the previous one.
    m_settings->setAtomicSyncRequired(true);
}

CLROptionsController::~CLROptionsController() = default;

CLROptionsController *CLROptionsController::sharedController()
{
    return sharedInstance.get([] { return std::make_unique<CLROptionsController>(); });
}

void CLROptionsController::setSharedController(CLROptionsController *controller)
{
    sharedInstance.set(controller);
}

QString CLROptionsController::fileName() const
{
    return m_settings->fileName();
}

QVariant CLROptionsController::cachedValue(const char *key, const QVariant &defaultValue)
{
    const QString name = QLatin1String(key);
    auto cached = m_cache.constFind(name);
    if (cached != m_cache.constEnd())
        return *cached;
    QVariant value = m_settings->value(name);
    if (!value.isValid())
        value = defaultValue;
    m_cache.insert(name, value);
    return value;
}

void CLROptionsController::saveSettings()
{
    // QSettings keeps the mode of the file it replaces but makes a new one as the
    // umask allows (0666 under a umask of 000): made here first, it stays 0600.
    if (!QFileInfo::exists(m_settings->fileName()))
        CLRPrivateFiles::createPrivateFile(m_settings->fileName());
    m_settings->sync();
}

void CLROptionsController::storeValue(const char *key, const QVariant &value)
{
    const QString name = QLatin1String(key);
    m_settings->setValue(name, value);
    saveSettings();
    ++m_generation;
    m_cache.insert(name, value);
}

#define CLR_DEFINE_OPTION(type, getter, setter, key, defaultValue)                                           \
    type CLROptionsController::getter()                                                                      \
    {                                                                                                        \
        return cachedValue(key, QVariant::fromValue<type>(defaultValue)).value<type>();                      \
    }                                                                                                        \
    void CLROptionsController::setter(type value)                                                            \
    {                                                                                                        \
        storeValue(key, QVariant::fromValue<type>(value));                                                   \
    }
CLR_PLAIN_OPTIONS(CLR_DEFINE_OPTION)
#undef CLR_DEFINE_OPTION

std::optional<QString> CLROptionsController::goalString()
{
    const QVariant value = cachedValue(goalStringKey, QVariant());
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

void CLROptionsController::setGoalString(const QString &value)
{
    // Stored as text even when empty, so an emptied goal stays empty.
    storeValue(goalStringKey, value.isNull() ? QStringLiteral("") : value);
}

bool CLROptionsController::hourNotifications()
{
    return cachedValue(hourNotificationsKey, false).toBool();
}

void CLROptionsController::setHourNotifications(bool value)
{
    storeValue(hourNotificationsKey, value);
    emit hourNotificationsChanged();
}

bool CLROptionsController::dropboxEnabled()
{
    return cachedValue(dropboxKey, false).toBool();
}

void CLROptionsController::setDropboxEnabled(bool value)
{
    // Sync acts before the setting changes.
    emit syncSwitching(value);
    storeValue(dropboxKey, value);
}

bool CLROptionsController::iCloudEnabled()
{
    return cachedValue(iCloudKey, false).toBool();
}

void CLROptionsController::setICloudEnabled(bool value)
{
    emit syncSwitching(value);
    storeValue(iCloudKey, value);
}

bool CLROptionsController::topBarLabels()
{
    // Labels help on the first day; they switch off once, on the first read two
    // days after the first launch. A user who turns them back on keeps them.
    if (!m_cache.contains(QLatin1String(topBarLabelsKey)) && numberOfDaysInApp() >= 2 &&
        !autoChangedTopBarIconType()) {
        setTopBarLabels(false);
        setAutoChangedTopBarIconType(true);
    }
    return cachedValue(topBarLabelsKey, true).toBool();
}

void CLROptionsController::setTopBarLabels(bool value)
{
    storeValue(topBarLabelsKey, value);
}

QString CLROptionsController::userName()
{
    if (!m_userName) {
        const QVariant stored = m_settings->value(QLatin1String(userNameKey));
        m_userName = stored.isValid() ? stored.toString()
                                      : QCoreApplication::translate("CLROptionsController", "Stranger");
    }
    return *m_userName;
}

void CLROptionsController::setUserName(const QString &value)
{
    if (value.isNull())
        return;
    m_settings->setValue(QLatin1String(userNameKey), value);
    saveSettings();
    ++m_generation;
    m_userName = value;
}

uint CLROptionsController::currentTutorialStep()
{
    // A cached 0 means "not read yet": read the file until a non-zero step is known.
    if (m_tutorialStep == 0)
        m_tutorialStep = m_settings->value(QLatin1String(tutorialStepKey), 0u).toUInt();
    return m_tutorialStep;
}

void CLROptionsController::setCurrentTutorialStep(uint value)
{
    m_settings->setValue(QLatin1String(tutorialStepKey), value);
    saveSettings();
    ++m_generation;
    m_tutorialStep = value;
}

QVariant CLROptionsController::userDefault(const QString &key) const
{
    return m_settings->value(key);
}

void CLROptionsController::setUserDefault(const QString &key, const QVariant &value)
{
    m_settings->setValue(key, value);
    saveSettings();
    ++m_generation;
}

bool CLROptionsController::firstAppLaunch() const
{
    return !m_settings->contains(QLatin1String(firstLaunchKey));
}

void CLROptionsController::userDidEnterTheApp()
{
    if (!firstAppLaunch())
        return;
    m_settings->setValue(QLatin1String(firstLaunchKey), Clock::now().toUTC());
    saveSettings();
    ++m_generation;
}

int CLROptionsController::numberOfDaysInApp() const
{
    const QDateTime first = m_settings->value(QLatin1String(firstLaunchKey)).toDateTime();
    if (!first.isValid())
        return 0;
    return static_cast<int>(first.secsTo(Clock::now()) / 86400);
}
