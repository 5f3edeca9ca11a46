#pragma once
// Refusals raised by the platform layer itself (conversions, silent aborts). Database failures
// use EDatabaseError of database/errors.h.
#include "database/errors.h"

// A text or a value that cannot be converted to the type asked for: a box holding "abc" read as an
// integer, or a NULL column read as a raw value. The error box shows its message.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A silent refusal: stops the handler that raised it without any message.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
    using Exception::Exception;
};
