#pragma once

#include <QLocale>
#include <QTranslator>

// Nivra in the user's language: its own translation (built into the program)
// and Qt's for the standard dialogs, for the first of the locale's languages
// that has one. Without one the English source texts stay. Installed into the
// running application for as long as the object lives.
class Translations
{
public:
    explicit Translations(const QLocale &locale = QLocale::system());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether Nivra's own texts are translated.
    bool isInstalled() const { return m_nivraInstalled; }
    // The language Nivra speaks now ("de"); empty for English, the source.
    static QString language();

private:
    QTranslator m_nivra;
    QTranslator m_qt;
    bool m_nivraInstalled = false;
    bool m_qtInstalled = false;
};
