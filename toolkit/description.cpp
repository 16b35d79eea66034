/*
 * Splits the text into lines and turns each into a new Declaration or a Setting of the latest one,
 * decided by whether the raw line starts with a blank. Blank lines and comments are skipped but
 * still counted. The helpers pass string_views into the caller's text, which are copied when
 * stored in the result. A fault in a line leaves through failAt(), with the number that
 * parseDescription() counts from 1.
 */
#include "toolkit/description.h"

#include <cctype>
#include <charconv>


DescriptionLineError::DescriptionLineError(int line, const std::string& what)
    : DescriptionError("Fensterbeschreibung, Zeile " + std::to_string(line) + ": " + what),
      line_(line)
{
}

void failAt(int line, const std::string& what)
{
    throw DescriptionLineError(line, what);
}

namespace {

bool isBlank(char c)
{
    // A carriage return counts as blank, so trim() also removes the one that ends a CRLF line.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isWordChar(char c)
{
    // The cast matters: isalnum() is undefined for negative char values, such as UTF-8 bytes where
    // char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool isWord(std::string_view s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s.front())))
        return false;
    for (char c : s)
        if (!isWordChar(c))
            return false;
    return true;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        std::size_t start = i;
        while (i < s.size() && !isBlank(s[i]))
            ++i;
        if (i > start)
            out.push_back(s.substr(start, i - start));
    }
    return out;
}

std::string readQuoted(std::string_view s, int line)
{
    // s starts with the opening quote.
    std::string out;
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"')
            break;
        if (c == '\\') {
            // Steps over the backslash, so an escaped quote does not end the text; a backslash at
            // the very end fails.
            if (++i == s.size())
                failAt(line, "unvollständiger Text");
            switch (s[i]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case 'n': out += '\n'; break;
            default: failAt(line, std::string("unbekanntes Zeichen nach \\: ") + s[i]);
            }
            continue;
        }
        out += c;
    }
    if (i >= s.size())
        failAt(line, "Text ohne schließendes Anführungszeichen");
    // i is at the closing quote, which must be the last character: "a" b fails.
    if (i + 1 != s.size())
        failAt(line, "unerwartete Zeichen nach dem Text");
    return out;
}

PropertyValue readValue(std::string_view s, int line)
{
    if (s.empty())
        failAt(line, "Wert fehlt");
    if (s.front() == '"')
        return readQuoted(s, line);
    if (s == "true")
        return true;
    if (s == "false")
        return false;
    // from_chars must consume the whole value: 12 passes, while 12x, a lone - or a number beyond
    // 64 bits fails.
    if (s.front() == '-' || std::isdigit(static_cast<unsigned char>(s.front()))) {
        std::int64_t v = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size())
            failAt(line, "ungültige Zahl " + std::string(s));
        return v;
    }
    if (!isWord(s))
        failAt(line, "ungültiger Wert " + std::string(s));
    return Identifier{std::string(s)};
}

Declaration readHeader(std::string_view s, int line)
{
    auto w = words(s);
    bool shapeOk = (w.size() == 2) || (w.size() == 4 && w[2] == "in");
    if (!shapeOk)
        failAt(line, "erwartet wird: Art Name [in Elternelement]");
    // Visits 0, 1 and, with four words, 3, stepping over the word "in" at index 2.
    for (std::size_t i = 0; i < w.size(); i += (i == 1 ? 2 : 1))
        if (!isWord(w[i]))
            failAt(line, "ungültiger Bezeichner " + std::string(w[i]));
    Declaration d;
    d.kind = w[0];
    d.name = w[1];
    if (w.size() == 4)
        d.parent = w[3];
    d.line = line;
    return d;
}

Setting readSetting(std::string_view s, int line)
{
    // Splits at the first equals sign, so a text value may hold more of them.
    std::size_t eq = s.find('=');
    if (eq == std::string_view::npos)
        failAt(line, "erwartet wird: Eigenschaft = Wert");
    std::string_view property = trim(s.substr(0, eq));
    if (!isWord(property))
        failAt(line, "ungültiger Eigenschaftsname " + std::string(property));
    return {std::string(property), readValue(trim(s.substr(eq + 1)), line), line};
}

} // namespace

bool isEventProperty(std::string_view property)
{
    // OnShow is an event; One fails on its third letter and On on its length.
    return property.size() > 2 && property.substr(0, 2) == "On" &&
           std::isupper(static_cast<unsigned char>(property[2]));
}

std::vector<Declaration> parseDescription(std::string_view text)
{
    std::vector<Declaration> out;
    int line = 0;
    std::size_t pos = 0;
    // After the last line end is text.size(), so pos goes past it and the loop stops. A final
    // newline yields one more, empty line, which is skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++line;
        std::string_view content = trim(raw);
        if (content.empty() || content.front() == '#')
            continue;
        // content is not empty here, so raw has a first character.
        if (!isBlank(raw.front())) {
            out.push_back(readHeader(content, line));
        } else {
            if (out.empty())
                failAt(line, "Eigenschaft vor der ersten Komponente");
            out.back().settings.push_back(readSetting(content, line));
        }
    }
    if (out.empty())
        throw DescriptionError("Fensterbeschreibung ist leer");
    return out;
}
