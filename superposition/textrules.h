#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The rules by which values are written and read as text.

// Splits a text into tokens: bytes 1 to 32 separate; a token that starts with
// a double quote runs to its closing quote, with "" standing for one quote.
// Walks the text one token at a time, so a long text needs no token list.
class TokenSplitter {
public:
    explicit TokenSplitter(std::string_view text) : text_(text) {}
    // Moves to the next token; false when there is none left. The token stays
    // valid until the next call and as long as the text does.
    bool next();
    std::string_view token() const { return token_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view token_;
    std::string quoted_; // a quoted token, with its doubled quotes undone
};

// Reads a token as a 32-bit integer (decimal with optional sign, or
// hexadecimal after $, x, X, 0x or 0X); false when it is none.
bool tryReadInt32(std::string_view token, std::int32_t& value);

// As tryReadInt32, but fails with the ConvertError
// "'<token>' ist kein gültiger Integerwert".
std::int32_t readInt32(std::string_view token);

// The message of that ConvertError, for callers that report it themselves.
std::string notAnIntegerMessage(std::string_view token);

// Plain decimal: "-" before a negative number, no "+", no leading zeros.
std::string writeInt32(std::int32_t value);
// Writes into out (at least 11 bytes) and returns the end of what it wrote.
char* writeInt32(char* out, std::int32_t value);
