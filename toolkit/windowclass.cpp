#include "toolkit/windowclass.h"

#include <algorithm>
#include <set>
#include <vector>

#include "toolkit/description.h"
#include "toolkit/kindregistry.h"

namespace {

const std::string_view delimiter = "description";

// The generated files, their parts named @LIKE_THIS@.
constexpr std::string_view headerTemplate = R"(// Generated from @DESCRIPTION_NAME@ by the toolkit's build: do not edit.
#pragma once

@INCLUDES@
// The window as @DESCRIPTION_NAME@ declares it: its components as fields, and
// the handlers it binds as methods that the window unit provides.
class @WINDOW@Design : public TForm {
public:
@FIELDS@
protected:
    explicit @WINDOW@Design(TComponent* owner);

@METHODS@};
)";

constexpr std::string_view sourceTemplate = R"(// Generated from @DESCRIPTION_NAME@ by the toolkit's build: do not edit.
#include "@HEADER_PATH@"

#include <string_view>

namespace {

const std::string_view description = R"@DELIMITER@(@DESCRIPTION@)@DELIMITER@";

} // namespace

@WINDOW@Design::@WINDOW@Design(TComponent* owner) : TForm(owner)
{
    loadForm(*this, description, "@WINDOW@",
             {
@HANDLER_TABLE@             },
             {@OUTSIDE_KINDS@});
@LOOKUPS@}
)";

// The template with each @NAME@ replaced by its part. A part is not searched
// again: the description it embeds may hold anything.
std::string filled(std::string_view text, const std::map<std::string_view, std::string_view>& parts)
{
    std::string out;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find('@', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('@', open + 1);
        if (close == std::string_view::npos)
            break;
        const auto part = parts.find(text.substr(open + 1, close - open - 1));
        if (part == parts.end()) {
            out += text.substr(at, close - at);
            at = close;
            continue;
        }
        out += text.substr(at, open - at);
        out += part->second;
        at = close + 1;
    }
    out += text.substr(at);
    return out;
}

// The header that declares a kind: an outside kind's as given, a toolkit
// kind's by its name without the T, in lower case, in toolkit/controls/.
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
        throw DescriptionError(std::string(descriptionName) + " darf )" + std::string(delimiter) +
                               "\" nicht enthalten");
    const std::vector<Declaration> declarations = parseDescription(description);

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
    std::string includeLines;
    for (const std::string& header : includes)
        includeLines += "#include \"" + header + "\"\n";

    const std::map<std::string_view, std::string_view> parts = {
        {"DESCRIPTION_NAME", descriptionName},
        {"WINDOW", declarations.front().kind},
        {"INCLUDES", includeLines},
        {"FIELDS", fields},
        {"METHODS", methods},
        {"HEADER_PATH", headerPath},
        {"DELIMITER", delimiter},
        {"DESCRIPTION", description},
        {"HANDLER_TABLE", table},
        {"OUTSIDE_KINDS", kinds},
        {"LOOKUPS", lookups},
    };
    return {filled(headerTemplate, parts), filled(sourceTemplate, parts)};
}
