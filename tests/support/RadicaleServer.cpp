/*
 * Starts a Radicale server as a child Python process and stops it, reporting start failures as
 * text instead of throwing. start() picks a port, writes a one-user htpasswd file and a config
 * into the temporary folder, launches the server and polls the port, setting the URL only once a
 * connection succeeds. stop() returns at once when no process is running, and the destructor calls
 * it.
 */
#include "RadicaleServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <csignal>
#include <sys/prctl.h>

namespace {

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    // True only when the file opened and every byte of the text was written.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

RadicaleServer::~RadicaleServer()
{
    stop();
}

QString RadicaleServer::start()
{
    const QString python =
        QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty() || !m_dir.isValid())
        return QStringLiteral("needs /usr/bin/python3 with python3-radicale (scripts/deps)");
    // Listening without a port makes the system pick a free one; the probe is closed so Radicale
    // can bind that same port.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return QStringLiteral("no free port on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();

    const QString users = m_dir.filePath(QStringLiteral("users"));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    const QByteArray text = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                           "[auth]\ntype = htpasswd\nhtpasswd_filename = %2\n"
                                           "htpasswd_encryption = plain\ndelay = 0\n"
                                           "[rights]\ntype = owner_only\n"
                                           "[storage]\nfilesystem_folder = %3\n"
                                           "[web]\ntype = none\n"
                                           "[logging]\nlevel = error\n")
                                .arg(port)
                                .arg(users, m_dir.filePath(QStringLiteral("collections")))
                                .toUtf8();
    // With plain htpasswd encryption the file holds one user:password line exactly as written.
    if (!writeFile(users, (user() + QLatin1Char(':') + password() + QLatin1Char('\n')).toUtf8()) ||
        !writeFile(config, text))
        return QStringLiteral("cannot write the server's configuration");

    // The server's errors reach the test's own stderr while its normal output is discarded.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // A test that crashes takes its server with it.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(python,
                    {QStringLiteral("-m"), QStringLiteral("radicale"), QStringLiteral("--config"), config});
    if (!m_process.waitForStarted())
        return QStringLiteral("cannot start Radicale: %1").arg(m_process.errorString());

    // Polls for up to 15 seconds: each round waits up to 200 ms for a connection, then up to 50 ms
    // for the process to exit, so a server that dies at start is reported at once instead of at
    // the deadline.
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            m_url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
            return {};
        }
        if (m_process.waitForFinished(50))
            return QStringLiteral("Radicale exited at start (python3-radicale missing?)");
    }
    // A server that started but never answered is shut down before the error is returned.
    stop();
    return QStringLiteral("Radicale did not answer on port %1").arg(port);
}

void RadicaleServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // terminate() sends SIGTERM and gets 5 seconds; after that the process is killed and waited
    // for with no time limit.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}
