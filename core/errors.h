#pragma once

#include <stdexcept>
#include <string>

// Every failure of the system is an exception deriving from Error; what() is
// the German message in UTF-8, exactly as the user sees it in the error box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that should have been an integer, and was not.
class ConvertError : public Error {
public:
    using Error::Error;
};

// An allocation failed: the operation was abandoned.
class OutOfMemoryError : public Error {
public:
    OutOfMemoryError();
};

// A value set would have to hold more entries than a 32-bit count allows.
class SizeLimitError : public Error {
public:
    using Error::Error;
};

// A window or component description names something that does not exist,
// or gives a value of the wrong kind.
class DescriptionError : public Error {
public:
    using Error::Error;
};
