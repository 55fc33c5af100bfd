// CSessionListener: how windows and the lobby server hear of a session's events and of the
// application messages its host sends. Event codes: 0 running, 2 refused, 3 server lost,
// 5 machine lost, 6 client connected, 8 synchronising, 9 kicked, 11 host lost (handled).
// A listener may remove itself from inside a notification.
#pragma once

#include <cstdint>

class CSessionListener
{
public:
    enum EEvent : std::int32_t
    {
        _EVENT_RUNNING_ = 0,
        _EVENT_REFUSED_ = 2,
        _EVENT_SERVER_LOST_ = 3,
        _EVENT_MACHINE_LOST_ = 5,
        _EVENT_CLIENT_CONNECTED_ = 6,
        _EVENT_SYNCHRONISING_ = 8,
        _EVENT_KICKED_ = 9,
        _EVENT_HOST_LOST_ = 11
    };

    virtual ~CSessionListener();
    virtual void OnSessionEvent(std::int32_t iEvent) = 0;
    // A new application message stands at the end of the session's list.
    virtual void OnApplicationMessage() = 0;
};
