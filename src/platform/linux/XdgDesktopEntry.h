#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The keys of a desktop entry file's [Desktop Entry] group, read and written in
// the freedesktop format: escaped string values and an Exec line whose
// arguments are quoted where they hold reserved characters.
class XdgDesktopEntry
{
public:
    // The keys of the file's [Desktop Entry] group; none when it cannot be read.
    static XdgDesktopEntry read(const QString &path);

    QString value(const QString &key) const { return m_values.value(key); }
    // Keys are written in the order they were first set.
    void setValue(const QString &key, const QString &value);
    bool isEmpty() const { return m_values.isEmpty(); }

    // The whole file; replaced atomically. False when it cannot be written.
    bool write(const QString &path) const;

    // The Exec value that runs the program with the arguments, each quoted as needed.
    static QString execLine(const QStringList &arguments);
    // The program and arguments of an Exec value; empty when its quoting is broken.
    static QStringList execArguments(const QString &execLine);

private:
    QHash<QString, QString> m_values;
    QStringList m_keys;
};
