#include "cli/CLRCliOutput.h"

#include <QDir>
#include <QFile>

namespace {

// Held in memory up to this size, and copied out in pieces of it.
constexpr qsizetype heldInMemory = 1 << 20;

} // namespace

CLRCliOutput::CLRCliOutput()
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CLRCliOutput::~CLRCliOutput() = default;

qint64 CLRCliOutput::readData(char *, qint64)
{
    return -1;
}

qint64 CLRCliOutput::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    if (!m_spilled && m_held.size() + size > heldInMemory && !spill())
        return -1;
    if (!m_spilled) {
        m_held.append(data, static_cast<qsizetype>(size));
        return size;
    }
    if (m_spilled->write(data, size) != size) {
        fail(m_spilled->errorString());
        return -1;
    }
    return size;
}

bool CLRCliOutput::spill()
{
    // Qt opens it without a name where the file system can (its name is never
    // asked for), so nothing is left behind whatever becomes of this process.
    auto file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/nivra-output-XXXXXX"));
    if (!file->open())
        return fail(file->errorString());
    if (file->write(m_held) != m_held.size())
        return fail(file->errorString());
    m_held = QByteArray();
    m_spilled = std::move(file);
    return true;
}

bool CLRCliOutput::fail(const QString &reason)
{
    m_failed = true;
    setErrorString(reason);
    return false;
}

bool CLRCliOutput::copyTo(QFile &out)
{
    if (m_failed)
        return false;
    const auto give = [&](const char *data, qint64 size) {
        return out.write(data, size) == size || fail(out.errorString());
    };
    if (!m_spilled)
        return give(m_held.constData(), m_held.size()) && (out.flush() || fail(out.errorString()));
    if (!m_spilled->flush() || !m_spilled->seek(0))
        return fail(m_spilled->errorString());
    QByteArray piece(heldInMemory, Qt::Uninitialized);
    for (;;) {
        const qint64 read = m_spilled->read(piece.data(), piece.size());
        if (read < 0)
            return fail(m_spilled->errorString());
        if (read == 0)
            return out.flush() || fail(out.errorString());
        if (!give(piece.constData(), read))
            return false;
    }
}
