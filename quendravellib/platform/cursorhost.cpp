/*
 * Gives the abstract host interface its out-of-line, defaulted virtual destructor.
 */
#include "platform/cursorhost.h"

CCursorHost::~CCursorHost() = default;
