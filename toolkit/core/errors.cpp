/*
 * Gives the out-of-memory error its fixed message text.
 */
#include "errors.h"

OutOfMemoryError::OutOfMemoryError() : Error("Zu wenig Arbeitsspeicher") {}
