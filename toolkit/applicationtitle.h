#pragma once

#include <string>
#include <string_view>

// The application title made from the path of the program's executable: the
// file name without its directory, cut at its first ".", every character
// after the first in lower case, the first as it is ("/usr/bin/PEMRICK.bin"
// gives "Pemrick"; "pemrick" gives "pemrick"). The installed backend does the
// lower-casing; without one, the portable alphabets below do.
std::string applicationTitleFromPath(std::string_view executablePath);

// The title of the running program, from its own executable as the backend
// finds it; empty while no backend is installed. The error box uses it as its
// caption; the programs set no title of their own.
std::string applicationTitle();
