// Takes a picture of a program's window under Wine (or Windows), for the
// README: starts the program, does what the arguments say, and writes the
// window with its frame as a BMP file (docs/win32_screenshots.sh turns it
// into a PNG):
//   windowshot PROGRAM OUT.bmp [click:NAME | type:NAME=TEXT]...
#include <cstdio>
#include <string>

#include <windows.h>

#include "tests/win32/windowdriver.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: windowshot PROGRAM OUT.bmp [click:NAME | type:NAME=TEXT]...\n", stderr);
        return 2;
    }
    ProgramWindow program(argv[1]);
    if (!program.started()) {
        std::fprintf(stderr, "windowshot: %s showed no window\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("click:", 0) == 0) {
            program.click(step.substr(6));
        } else if (step.rfind("type:", 0) == 0) {
            const std::size_t equals = step.find('=');
            program.type(step.substr(5, equals - 5), step.substr(equals + 1));
        }
    }
    // The window paints when its program has nothing else to do: the
    // picture waits for that.
    program.settle();
    Sleep(500);
    program.settle();
    return program.saveScreenshot(argv[2]) ? 0 : 1;
}
