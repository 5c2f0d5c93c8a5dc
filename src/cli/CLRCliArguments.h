#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <vector>

// The arguments of one sub-command: its options (with or without a value) and
// its positional arguments. Anything else is a CLRCliError.
class CLRCliArguments
{
public:
    struct Option
    {
        QString name;
        bool takesValue = false;
    };

    CLRCliArguments(const QStringList &arguments, const std::vector<Option> &options, qsizetype minPositional,
                    qsizetype maxPositional);

    bool isSet(const QString &option) const { return m_parser.isSet(option); }
    QString value(const QString &option) const { return m_parser.value(option); }
    QStringList positional() const { return m_parser.positionalArguments(); }

private:
    QCommandLineParser m_parser;
};
