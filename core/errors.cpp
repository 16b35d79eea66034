/*
 * Gives the out-of-memory error its fixed message, so throwing needs no text.
 */
#include "core/errors.h"

OutOfMemoryError::OutOfMemoryError() : Error("Zu wenig Arbeitsspeicher") {}
