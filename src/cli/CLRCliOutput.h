#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QTemporaryFile>

#include <memory>

class QFile;

// A command's output, held back until the command has done its work (a listing
// or a backup that meets damage prints nothing): in memory while it is small,
// beyond that in a file of the temporary folder, so output of any size costs
// little memory.
class CLRCliOutput : public QIODevice
{
public:
    CLRCliOutput();
    ~CLRCliOutput() override;

    // Writes everything held to out and flushes it; false, with errorString(), when
    // a write failed here or there.
    bool copyTo(QFile &out);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool spill();
    bool fail(const QString &reason);

    QByteArray m_held;
    std::unique_ptr<QTemporaryFile> m_spilled;
    bool m_failed = false;
};
