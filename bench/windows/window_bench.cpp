// The Windows programs timed from outside, under Wine as on Windows, through
// the window tests' driver (tests/win32/windowdriver.h): real clicks on the
// real windows, each timed from the click until the field shows its result.
// Debian has Google Benchmark for the desktop only, so this program prints
// its own table.
//
//   window_bench.exe plus PEMRICK.exe      the set cleared, ten values added,
//                                          "plus" with ten values until the
//                                          set holds 10,000,000 entries
//   window_bench.exe throw TARVOLO.exe [N] "Wirf die Anzahl" with the largest
//                                          count, N times (3)
//   window_bench.exe paste PEMRICK.exe     100,000 values pasted into the
//                                          input field (its EDIT's own cost)
//   window_bench.exe batch [N] [COUNT]     the batch of the largest count (or
//                                          COUNT) as the click runs it, in
//                                          this process, N times (3)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <hwy/targets.h>

#include "superposition/superposition.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/drawcount.h"
#include "tests/win32/windowdriver.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Waits (up to ten minutes) until the field shows the text.
bool waitForText(const ProgramWindow& window, const std::string& field, const std::string& text)
{
    return ProgramWindow::waitFor([&] { return window.text(field) == text; }, std::chrono::minutes(10));
}

std::string tenValues()
{
    std::string values;
    for (int v = 1; v <= 10; ++v)
        values += (v > 1 ? " " : "") + std::to_string(v);
    return values;
}

int plusSteps(const std::string& program)
{
    ProgramWindow window(program);
    if (!window.started())
        return 1;
    window.click("Button2"); // clear
    window.type("Edit1", tenValues());
    window.click("Button1"); // add
    if (!waitForText(window, "Edit3", "10"))
        return 1;
    std::printf("%-34s %12s %10s\n", "click", "entries", "seconds");
    for (long long entries = 100; entries <= 10000000; entries *= 10) {
        window.type("Edit1", tenValues());
        const auto start = Clock::now();
        window.click("Button4"); // plus
        const bool shown = waitForText(window, "Edit3", std::to_string(entries));
        std::printf("%-34s %12lld %10.3f%s\n", "\"plus\" with ten values", entries, secondsSince(start),
                    shown ? "" : "  (not shown)");
        std::fflush(stdout);
        if (!shown)
            return 1;
    }
    return window.close() == 0 ? 0 : 1;
}

int largestThrow(const std::string& program, int times)
{
    ProgramWindow window(program);
    if (!window.started())
        return 1;
    window.type("Edit2", "2147483647");
    std::printf("%-34s %12s %10s\n", "click", "throws", "seconds");
    for (int i = 0; i < times; ++i) {
        // The click's handler runs the batch and writes the fields before
        // the driver's click returns.
        const auto start = Clock::now();
        window.click("Button2"); // Wirf die Anzahl
        const double took = secondsSince(start);
        const bool shown = !window.text("Edit3").empty() && window.rows("ListBox1").size() == 16;
        std::printf("%-34s %12s %10.3f%s\n", "\"Wirf die Anzahl\"", "2147483647", took,
                    shown ? "" : "  (not shown)");
        std::fflush(stdout);
    }
    return window.close() == 0 ? 0 : 1;
}

int paste(const std::string& program)
{
    ProgramWindow window(program);
    if (!window.started())
        return 1;
    std::wstring values;
    for (int v = 1; v <= 100000; ++v)
        values += (v > 1 ? L" " : L"") + std::to_wstring(v);
    if (!OpenClipboard(nullptr))
        return 1;
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (values.size() + 1) * sizeof(wchar_t));
    std::memcpy(GlobalLock(memory), values.c_str(), (values.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    window.type("Edit1", "");
    const auto start = Clock::now();
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window.control("Edit1"), WM_PASTE, 0, 0, SMTO_NORMAL, 3600000, &ignored);
    const double took = secondsSince(start);
    const std::size_t length = window.text("Edit1").size();
    std::printf("paste of 100,000 values (%zu characters) into the input field: %.1f s%s\n", values.size(), took,
                length == values.size() ? "" : " (not all pasted)");
    return window.close() == 0 ? 0 : 1;
}

int batch(int times, std::int32_t count)
{
    // Wurf as the dice window holds it.
    TSuperPosition wurf(nullptr);
    wurf.setEindeutig(false);
    for (std::int32_t entry = 0; entry < 216; ++entry)
        wurf.add(3 + entry / 36 + entry / 6 % 6 + entry % 6);
    std::printf("batch of %d throws, %s, %u pieces\n", count, hwy::TargetName(drawCountTargetInUse()),
                unsigned(drawCountPieces(std::uint32_t(count))));
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        const ThrowTally tally = throwBatch(wurf, count);
        std::printf("%10.1f ms (%d throws of 3)\n", secondsSince(start) * 1e3, tally.counts[0]);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "plus") == 0)
        return plusSteps(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "throw") == 0)
        return largestThrow(argv[2], argc >= 4 ? std::max(1, std::atoi(argv[3])) : 3);
    if (argc >= 3 && std::strcmp(argv[1], "paste") == 0)
        return paste(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "batch") == 0)
        return batch(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 3,
                     argc >= 4 ? std::int32_t(std::strtol(argv[3], nullptr, 10)) : 2147483647);
    std::fprintf(stderr, "usage: window_bench.exe plus|throw|paste PROGRAM.exe [N], window_bench.exe batch [N]\n");
    return 2;
}
