#include "base/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
QString spoken;
} // namespace

Translations::Translations(const QLocale &locale)
{
    // A ":/i18n/nivra_de.qm" for "de_DE", "de-AT", "de"...: QTranslator walks the
    // locale's UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) in order.
    if (m_nivra.load(locale, QStringLiteral("nivra"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        m_nivraInstalled = QCoreApplication::installTranslator(&m_nivra);
    if (!m_nivraInstalled)
        return;
    spoken = QLocale(m_nivra.language()).name().section(QLatin1Char('_'), 0, 0);
    // Qt's own, where the system has them: only for the language Nivra speaks, so
    // that the dialogs' buttons never speak another language than the window.
    if (m_qt.load(QLocale(m_nivra.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qtInstalled = QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    if (m_qtInstalled)
        QCoreApplication::removeTranslator(&m_qt);
    if (m_nivraInstalled) {
        QCoreApplication::removeTranslator(&m_nivra);
        spoken.clear();
    }
}

QString Translations::language()
{
    return spoken;
}
