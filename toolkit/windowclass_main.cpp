// The build's window class generator:
//
//     windowclass DESCRIPTION HEADER SOURCE INCLUDE [KIND=HEADER]...
//
// reads the description DESCRIPTION (superq.window) and writes the base
// class of its window unit (see windowclass.h) to HEADER and SOURCE; the
// source includes the header as INCLUDE (pemrick/superq.window.h). Each
// KIND=HEADER names a kind the toolkit does not own and the header that
// declares it. A fault in the description is reported as
// "superq.window:12: Fensterbeschreibung, Zeile 12: ..." and fails the build.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "toolkit/description.h"
#include "toolkit/windowclass.h"

namespace {

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out.flush());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::cerr << "Aufruf: windowclass BESCHREIBUNG KOPFDATEI QUELLDATEI INCLUDE [ART=KOPFDATEI]...\n";
        return 2;
    }
    const std::string path = argv[1];
    std::map<std::string, std::string> outsideKinds;
    for (int i = 5; i < argc; ++i) {
        const std::string entry = argv[i];
        const auto equals = entry.find('=');
        if (equals == std::string::npos) {
            std::cerr << "windowclass: erwartet wird ART=KOPFDATEI, nicht " << entry << "\n";
            return 2;
        }
        outsideKinds[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": kann nicht gelesen werden\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string name = path.substr(path.rfind('/') + 1);
    try {
        const WindowClass made = makeWindowClass(text.str(), name, argv[4], outsideKinds);
        if (!writeFile(argv[2], made.header) || !writeFile(argv[3], made.source)) {
            std::cerr << "windowclass: " << argv[2] << " oder " << argv[3] << " kann nicht geschrieben werden\n";
            return 1;
        }
    } catch (const DescriptionLineError& e) {
        std::cerr << path << ":" << e.line() << ": " << e.what() << "\n";
        return 1;
    } catch (const DescriptionError& e) {
        std::cerr << path << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
