#pragma once

// Gives every LongTextEdit (longtextedit.h) its accessible interface: what
// assistive technology sees of the field is an editable text whose value and
// text are the field's whole text, also while Qt shows only its beginning.
// Offsets count UTF-16 code units, as Qt's own line edit does. Call it once,
// once the application object exists.
void installLongTextAccessibility();
