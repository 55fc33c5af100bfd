// CSessionAttachment: the base of whatever object an application attaches to a session
// (CSession::SetAttachment); the session owns it and deletes it through this destructor.
#pragma once

class CSessionAttachment
{
public:
    virtual ~CSessionAttachment();
};
