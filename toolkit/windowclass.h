#pragma once

#include <map>
#include <string>
#include <string_view>

// Turns a window description into the C++ base class of its window unit, the
// way a form designer's compiler does; the build runs it through the program
// windowclass (windowclass_main.cpp) for every description.
//
// For the description's first declaration, "TForm1 Form1", it writes the
// class TForm1Design, derived from TForm. It holds one field for every
// component the description declares, of its kind and under its name, and one
// pure virtual method for every handler the description binds; its
// constructor builds the window from the embedded description with the
// loader, handing it the outside kinds, and looks the fields up. So a name is
// written in the description and nowhere else, and a handler that the window
// unit lacks stops the build.
//
// The description is read by the loader's own reader and its kinds checked as
// the loader checks them: a fault fails with the DescriptionError the window
// would fail with at run time.

struct WindowClass {
    std::string header;
    std::string source;
};

// outsideKinds maps each kind that the toolkit does not own to the header
// that declares it; headerPath is how the source includes the header.
WindowClass makeWindowClass(std::string_view description, std::string_view descriptionName,
                            std::string_view headerPath,
                            const std::map<std::string, std::string>& outsideKinds);
