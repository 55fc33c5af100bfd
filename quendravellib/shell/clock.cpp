/*
 * Gives the abstract clock its virtual destructor, with nothing to release.
 */
#include "shell/clock.h"

CClock::~CClock() = default;
