// The command line on a chain of subtasks as deep as the store is large, each
// command as a whole process: restoring it from a dump and from iCalendar, and
// writing it out again. Time per run and the process's peak resident set.
// Listings and the text export indent every level, so their output grows with
// the square of the depth; they run on shorter chains, with the output's size.
#include "BenchEnvironment.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

QString uid(int level)
{
    return QStringLiteral("CHAIN-%1").arg(level);
}

// A folder with the chain as a dump (chain.json), as one iCalendar file with
// the children first (chain.ics), and restored into a store (chain.sqlite).
class Chain
{
public:
    explicit Chain(int depth)
    {
        QByteArray json = R"({"version": 1, "tasks": [)";
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Nivra bench//EN\r\n";
        for (int level = 0; level < depth; ++level) {
            const QByteArray parent = level ? uid(level - 1).toUtf8() : QByteArray();
            json += (level ? ", " : "") + QStringLiteral(R"({"uniqueIdentifier": "%1", "title": "Level %2")")
                                              .arg(uid(level))
                                              .arg(level)
                                              .toUtf8();
            json += level ? R"(, "parent": ")" + parent + "\"}" : QByteArray("}");
        }
        for (int level = depth - 1; level >= 0; --level) {
            ics += QStringLiteral("BEGIN:VTODO\r\nUID:%1\r\nSUMMARY:Level %2\r\n")
                       .arg(uid(level))
                       .arg(level)
                       .toUtf8();
            if (level)
                ics += "RELATED-TO;RELTYPE=PARENT:" + uid(level - 1).toUtf8() + "\r\n";
            ics += "END:VTODO\r\n";
        }
        write(QStringLiteral("chain.json"), json + "]}");
        write(QStringLiteral("chain.ics"), ics + "END:VCALENDAR\r\n");
        run({QStringLiteral("--store"), path(QStringLiteral("chain.sqlite")), QStringLiteral("import"),
             QStringLiteral("--json"), path(QStringLiteral("chain.json"))});
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    static qint64 run(const QStringList &arguments)
    {
        return runProgramForPeakMemory(NIVRA_BINARY, arguments);
    }

private:
    void write(const QString &name, const QByteArray &content) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("Cannot write the chain");
    }

    QTemporaryDir m_dir;
};

const Chain &chainOf(int depth)
{
    static std::map<int, std::unique_ptr<Chain>> chains;
    std::unique_ptr<Chain> &chain = chains[depth];
    if (!chain)
        chain = std::make_unique<Chain>(depth);
    return *chain;
}

void report(benchmark::State &state, qint64 peakKiB)
{
    state.counters["peak_MB"] = static_cast<double>(peakKiB) / 1024;
    state.counters["levels"] = static_cast<double>(state.range(0));
}

// Into a new store each run; its removal is not timed.
void restoreChain(benchmark::State &state, const QString &option, const QString &file)
{
    const Chain &chain = chainOf(static_cast<int>(state.range(0)));
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(chain.path(QStringLiteral("restored.sqlite")));
        state.ResumeTiming();
        peak = std::max(peak,
                        Chain::run({QStringLiteral("--store"), chain.path(QStringLiteral("restored.sqlite")),
                                    QStringLiteral("import"), option, chain.path(file)}));
    }
    report(state, peak);
}

void importJsonChain(benchmark::State &state)
{
    restoreChain(state, QStringLiteral("--json"), QStringLiteral("chain.json"));
}

void importIcsChain(benchmark::State &state)
{
    restoreChain(state, QStringLiteral("--ics"), QStringLiteral("chain.ics"));
}

void runOnChain(benchmark::State &state, const QStringList &command)
{
    const Chain &chain = chainOf(static_cast<int>(state.range(0)));
    qint64 peak = 0;
    for (auto _ : state)
        peak = std::max(peak, Chain::run(QStringList{QStringLiteral("--store"),
                                                     chain.path(QStringLiteral("chain.sqlite"))} +
                                         command));
    report(state, peak);
}

void exportJsonChain(benchmark::State &state)
{
    runOnChain(state, {QStringLiteral("export"), QStringLiteral("--json")});
}

void exportIcsChain(benchmark::State &state)
{
    const Chain &chain = chainOf(static_cast<int>(state.range(0)));
    runOnChain(state, {QStringLiteral("export"), QStringLiteral("--ics"), chain.path(QStringLiteral("ics"))});
}

void listOrganizeChain(benchmark::State &state)
{
    runOnChain(state, {QStringLiteral("list"), QStringLiteral("organize")});
}

void listOrganizeJsonChain(benchmark::State &state)
{
    runOnChain(state, {QStringLiteral("list"), QStringLiteral("organize"), QStringLiteral("--json")});
}

void exportTextChain(benchmark::State &state)
{
    runOnChain(state, {QStringLiteral("export")});
}

} // namespace

BENCHMARK(importJsonChain)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(importIcsChain)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(exportJsonChain)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(exportIcsChain)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
// 10,000 levels are some 200 MB of text, and 3,000 levels some 290 MB of JSON.
BENCHMARK(listOrganizeChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(exportTextChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(listOrganizeJsonChain)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(3);
