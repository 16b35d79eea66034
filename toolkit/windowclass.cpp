#include "toolkit/windowclass.h"

#include <algorithm>
#include <set>
#include <vector>

#include "toolkit/description.h"
#include "toolkit/kindregistry.h"

namespace {

const std::string_view delimiter = "description";

// The header that declares a kind: an outside kind's as given, a toolkit
// kind's by its name (TListBox is declared in toolkit/controls/listbox.h).
std::string headerOf(const std::string& kind, const std::map<std::string, std::string>& outsideKinds)
{
    if (auto it = outsideKinds.find(kind); it != outsideKinds.end())
        return it->second;
    std::string bare = kind.substr(1);
    std::transform(bare.begin(), bare.end(), bare.begin(),
                   [](unsigned char c) { return char(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return "toolkit/controls/" + bare + ".h";
}

// Fails as the loader does for a kind that is neither the toolkit's nor
// handed in.
void checkKind(const Declaration& d, const std::map<std::string, std::string>& outsideKinds)
{
    KindTable known;
    for (const auto& entry : outsideKinds)
        known.emplace(entry.first, nullptr);
    try {
        kindConstructor(d.kind, known);
    } catch (const DescriptionError& e) {
        failAt(d.line, e.what());
    }
}

} // namespace

WindowClass makeWindowClass(std::string_view description, std::string_view descriptionName,
                            std::string_view headerPath,
                            const std::map<std::string, std::string>& outsideKinds)
{
    if (description.find(")" + std::string(delimiter) + "\"") != std::string_view::npos)
        throw DescriptionError(std::string(descriptionName) + " must not contain )description\"");
    const std::vector<Declaration> declarations = parseDescription(description);
    const std::string& windowKind = declarations.front().kind;

    std::set<std::string> includes = {"toolkit/formloader.h"};
    std::string fields, lookups, kinds, methods, table;
    std::vector<std::string> handlers;
    for (const auto& [kind, header] : outsideKinds) {
        includes.insert(header);
        kinds += "{\"" + kind + "\", constructorOf<" + kind + ">()}, ";
    }
    for (std::size_t i = 0; i < declarations.size(); ++i) {
        const Declaration& d = declarations[i];
        if (i > 0) {
            checkKind(d, outsideKinds);
            includes.insert(headerOf(d.kind, outsideKinds));
            fields += "    " + d.kind + "* " + d.name + " = nullptr;\n";
            lookups += "    " + d.name + " = &component<" + d.kind + ">(\"" + d.name + "\");\n";
        }
        for (const Setting& s : d.settings) {
            const auto* handler = std::get_if<Identifier>(&s.value);
            if (isEventProperty(s.property) && handler &&
                std::find(handlers.begin(), handlers.end(), handler->name) == handlers.end())
                handlers.push_back(handler->name);
        }
    }
    for (const std::string& handler : handlers) {
        methods += "    virtual void " + handler + "() = 0;\n";
        table += "                {\"" + handler + "\", [this] { " + handler + "(); }},\n";
    }

    const std::string banner = "// Generated from " + std::string(descriptionName) +
                               " by the toolkit's build: do not edit.\n";
    WindowClass out;
    out.header = banner + "#pragma once\n\n";
    for (const std::string& header : includes)
        out.header += "#include \"" + header + "\"\n";
    out.header += "\n// The window as " + std::string(descriptionName) +
                  " declares it: its components as fields, and\n"
                  "// the handlers it binds as methods that the window unit provides.\n"
                  "class " + windowKind + "Design : public TForm {\npublic:\n" + fields +
                  "\nprotected:\n    explicit " + windowKind + "Design(TComponent* owner);\n\n" +
                  methods + "};\n";

    out.source = banner + "#include \"" + std::string(headerPath) + "\"\n\n#include <string_view>\n\n"
                 "namespace {\n\nconst std::string_view description = R\"" + std::string(delimiter) +
                 "(" + std::string(description) + ")" + std::string(delimiter) + "\";\n\n"
                 "} // namespace\n\n" +
                 windowKind + "Design::" + windowKind + "Design(TComponent* owner) : TForm(owner)\n{\n"
                 "    loadForm(*this, description, \"" + windowKind + "\",\n             {\n" + table +
                 "             },\n             {" + kinds + "});\n" + lookups + "}\n";
    return out;
}
