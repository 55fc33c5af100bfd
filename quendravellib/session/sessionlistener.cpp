/*
 * Defines the interface's virtual destructor out of line; the notification methods stay pure.
 */
#include "session/sessionlistener.h"

CSessionListener::~CSessionListener() = default;
