/*
 * Defines the virtual destructor, so deleting through the interface destroys the whole object.
 */
#include "session/chatlinesink.h"

CChatLineSink::~CChatLineSink() = default;
