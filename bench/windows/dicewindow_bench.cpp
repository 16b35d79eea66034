// Tarvolo's window in this process on the Win32 backend, under Wine as on
// Windows: "Wirf die Anzahl" with the largest count, 2,147,483,647 throws,
// clicked with the button's own mouse messages, timed until the handler has
// written the list and the mean. The same click as the desktop's
// bench/tarvolo/dicewindow_bench.cpp on Qt's offscreen platform, which it is
// held to. Debian has Google Benchmark for the desktop only, so this program
// prints its own lines.
//
//   dicewindow_bench.exe [N]     N clicks (3)
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tarvolo/wuerfel.h"
#include "toolkit/win32/application.h"
#include "toolkit/win32/nativewindow.h"

namespace {

struct Owner : TComponent {
    Owner() : TComponent(nullptr) {}
};

// Lets the window take what is queued for it: its painting, above all.
void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int times = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 3;
    Win32Application application;
    Owner owner;
    auto* form = new TForm2(&owner);
    form->show();
    pumpMessages();
    form->Edit2->setText("2147483647");
    const HWND button = nativeWindowOf(form->Button2->peer()).handle();
    RECT area{};
    GetClientRect(button, &area);
    const LPARAM at = MAKELPARAM(area.right / 2, area.bottom / 2);
    std::printf("%-44s %10s\n", "click, in process", "ms");
    for (int i = 0; i < times; ++i) {
        form->Edit3->setText("");
        const auto start = std::chrono::steady_clock::now();
        SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(button, WM_LBUTTONUP, 0, at);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("%-44s %10.1f%s\n", "\"Wirf die Anzahl\", 2147483647 throws", took.count(),
                    form->Edit3->text().empty() ? "  (not shown)" : "");
        std::fflush(stdout);
        pumpMessages();
    }
    return 0;
}
