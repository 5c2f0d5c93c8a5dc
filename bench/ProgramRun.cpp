/*
 * Spawns a benchmark's child process with posix_spawn and the process's own environment, then
 * either captures its standard output through a pipe or discards it and reads the child's peak
 * resident set from wait4. Both functions set up file actions before the spawn and destroy them
 * after it. Both end the whole run with qFatal when the spawn fails or the child does not exit
 * with status zero. Arguments become local 8-bit QByteArrays that stay alive through the spawn,
 * since argv points into their data.
 */
#include "ProgramRun.h"

#include <QtGlobal>

#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

QByteArray runProgram(const QByteArray &program, const QString &argument)
{
    // out[0] is the read end the parent keeps; out[1] is the write end that becomes the child's
    // standard output.
    int out[2];
    if (pipe(out) != 0)
        qFatal("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child drops its copy of the read end, so only the parent reads the pipe.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray argumentBytes = argument.toLocal8Bit();
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(argumentBytes.constData()),
                    nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environ) != 0)
        qFatal("Cannot start %s", program.constData());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close its write end before reading: while any write end stays open, read
    // never returns 0 after the child exits, and the loop would block.
    close(out[1]);
    QByteArray output;
    char buffer[256];
    // Stops at end of file (0) or on an error (-1), so output holds whatever arrived before
    // either.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    close(out[0]);
    int status = 0;
    // Reaped only after the pipe is drained, so a child that fills the pipe buffer is never left
    // blocked on write while the parent waits.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed on %s", program.constData(), argumentBytes.constData());
    return output;
}

qint64 runProgramForPeakMemory(const QByteArray &program, const QStringList &arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<QByteArray> argumentBytes;
    for (const QString &argument : arguments)
        argumentBytes.push_back(argument.toLocal8Bit());
    // argv[0] is the program path itself, followed by the arguments and the closing null pointer
    // that the spawn expects.
    std::vector<char *> argv{const_cast<char *>(program.constData())};
    for (const QByteArray &argument : argumentBytes)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv.data(), environ) != 0)
        qFatal("Cannot start %s", program.constData());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        qFatal("%s failed on %s", program.constData(), qPrintable(arguments.join(QLatin1Char(' '))));
    return usage.ru_maxrss;
}
