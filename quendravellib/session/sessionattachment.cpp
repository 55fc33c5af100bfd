/*
 * Defines the virtual destructor out of line; derived attachments are destroyed through it.
 */
#include "session/sessionattachment.h"

CSessionAttachment::~CSessionAttachment() = default;
