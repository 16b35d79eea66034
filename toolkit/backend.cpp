/*
 * Keeps one process-wide pointer to the backend, which a later install replaces. Callers that can
 * do without a backend ask hasBackend() first, because backend() aborts the program while the
 * pointer is null.
 */
#include "toolkit/backend.h"

#include <cstdio>
#include <cstdlib>

#include "toolkit/lowercase.h"

namespace {

Backend* installed = nullptr;

} // namespace

void installBackend(Backend* backend)
{
    installed = backend;
}

bool hasBackend()
{
    return installed != nullptr;
}

Backend& backend()
{
    if (!installed) {
        std::fputs("toolkit: no backend is installed\n", stderr);
        std::abort();
    }
    return *installed;
}

std::string Backend::lowerCase(const std::string& text) const
{
    return portableLowerCase(text);
}
