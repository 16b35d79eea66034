# Turns a window description into the C++ base class of its window unit, the
# way a form designer's compiler does. Run by toolkit_window_class.
#
#   IN      the description file, e.g. superq.window
#   HEADER  the header to write, e.g. <build>/generated/pemrick/superq.window.h
#   SOURCE  the source to write beside it
#   INCLUDE how the source includes the header, e.g. pemrick/superq.window.h
#   KINDS   "Kind=header|Kind=header": kinds the toolkit does not own, with
#           the header that declares each; they are registered by the class
#
# For the description's first declaration, "TForm1 Form1", it writes the class
# TForm1Design, derived from TForm. It holds one field for every component the
# description declares, of its kind and under its name, and one pure virtual
# method for every handler the description binds; its constructor registers
# the outside kinds, builds the window from the embedded description and
# looks the fields up. So a name is written in the description and nowhere
# else, and a handler that the window unit lacks stops the build.

file(READ "${IN}" text)
string(FIND "${text}" ")description\"" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${IN} must not contain )description\"")
endif()

# CMake lists split at ";" and group at brackets: keep both out of the lines.
string(REGEX REPLACE "[][;]" "_" safe "${text}")
string(REPLACE "\n" ";" lines "${safe}")

set(windowKind "")
set(components "")
set(handlers "")
set(identifier "[A-Za-z_][A-Za-z0-9_]*")
foreach(line IN LISTS lines)
    if(line MATCHES "^(${identifier})[ \t]+(${identifier})([ \t]+in[ \t]+${identifier})?[ \t\r]*$")
        if(windowKind STREQUAL "")
            set(windowKind "${CMAKE_MATCH_1}")
        else()
            list(APPEND components "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
        endif()
    elseif(line MATCHES "^[ \t]+On[A-Z][A-Za-z0-9_]*[ \t]*=[ \t]*(${identifier})[ \t\r]*$")
        list(APPEND handlers "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(windowKind STREQUAL "")
    message(FATAL_ERROR "${IN} declares no window")
endif()
list(REMOVE_DUPLICATES handlers)

# The header of each kind: an outside kind's as given, a toolkit kind's by
# its name (TListBox is declared in toolkit/listbox.h).
string(REPLACE "|" ";" outsideKinds "${KINDS}")
set(includes "toolkit/form.h")
set(registrations "")
foreach(entry IN LISTS outsideKinds)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
    list(APPEND includes "${CMAKE_MATCH_2}")
    set(header_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    string(APPEND registrations "    registerKind(\"${CMAKE_MATCH_1}\", constructorOf<${CMAKE_MATCH_1}>());\n")
endforeach()

set(fields "")
set(lookups "")
foreach(entry IN LISTS components)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
    set(kind "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(DEFINED header_${kind})
        list(APPEND includes "${header_${kind}}")
    else()
        string(SUBSTRING "${kind}" 1 -1 bare)
        string(TOLOWER "${bare}" bare)
        list(APPEND includes "toolkit/${bare}.h")
    endif()
    string(APPEND fields "    ${kind}* ${name} = nullptr;\n")
    string(APPEND lookups "    ${name} = &component<${kind}>(\"${name}\");\n")
endforeach()
list(REMOVE_DUPLICATES includes)
list(SORT includes)

set(methods "")
set(table "")
foreach(handler IN LISTS handlers)
    string(APPEND methods "    virtual void ${handler}() = 0;\n")
    string(APPEND table "                        {\"${handler}\", [this] { ${handler}(); }},\n")
endforeach()

get_filename_component(descriptionName "${IN}" NAME)
set(includeLines "")
foreach(header IN LISTS includes)
    string(APPEND includeLines "#include \"${header}\"\n")
endforeach()

file(WRITE "${HEADER}" "// Generated from ${descriptionName} by the toolkit's build: do not edit.
#pragma once

${includeLines}
// The window as ${descriptionName} declares it: its components as fields, and
// the handlers it binds as methods that the window unit provides.
class ${windowKind}Design : public TForm {
public:
${fields}
protected:
    explicit ${windowKind}Design(TComponent* owner);

${methods}};
")

file(WRITE "${SOURCE}" "// Generated from ${descriptionName} by the toolkit's build: do not edit.
#include \"${INCLUDE}\"

#include <string_view>

#include \"toolkit/kindregistry.h\"

namespace {

const std::string_view description = R\"description(${text})description\";

} // namespace

${windowKind}Design::${windowKind}Design(TComponent* owner) : TForm(owner)
{
${registrations}    loadDescription(description, \"${windowKind}\",
                    {
${table}                    });
${lookups}}
")
