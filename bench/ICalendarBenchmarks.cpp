// Reading an item whose SUMMARY is one long line: unfolded, as some writers
// leave it, and folded at 75 octets, as RFC 5545 asks. Both are linear in the
// line's length (libical's own string reader made the unfolded one quadratic).
#include "ical/CLRVTodoReader.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QByteArray itemWithLongSummary(qsizetype bytes, bool folded)
{
    const QByteArray line = QByteArray("Long title ").repeated(bytes / 11 + 1).left(bytes);
    QByteArray summary;
    if (!folded) {
        summary = line;
    } else {
        summary.reserve(bytes + bytes / 24);
        for (qsizetype at = 0; at < line.size(); at += 74) {
            if (at > 0)
                summary += "\r\n ";
            summary += QByteArrayView(line).sliced(at, std::min<qsizetype>(74, line.size() - at));
        }
    }
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTODO\r\nUID:long@bench\r\nSUMMARY:" + summary +
           "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
}

// Arguments: the line's length in MB, and 1 when it is folded.
void readLongLine(benchmark::State &state)
{
    const QByteArray ics = itemWithLongSummary(state.range(0) << 20, state.range(1) != 0);
    for (auto _ : state) {
        const std::vector<CLRVTodo> items = CLRVTodoReader::read(ics);
        if (items.size() != 1 || items.front().title().size() != state.range(0) << 20)
            state.SkipWithError("the item did not read whole");
    }
    state.counters["MB_per_s"] = benchmark::Counter(static_cast<double>(ics.size()) / (1 << 20),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(readLongLine)->Args({20, 0})->Args({10, 1})->Iterations(3)->Unit(benchmark::kMillisecond);
