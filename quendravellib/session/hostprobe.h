// The host probe of a client session as a polled step, for windows whose frames go on while
// a host is asked: StartHostProbe opens the connection, the session's updates service it
// until IsProbingHost turns false, and GetProbedHostKind is then the host's answer (0 none).
// A session whose transport is not a game client probes nothing (Start answers false).
// And what a host answers of itself: the type of the game description it was made from
// when that named one (the front end's joinable game is 6), else its transport's kind.
#pragma once

#include <cstdint>

class CSession;

bool StartHostProbe(CSession& session);
bool IsProbingHost(CSession& session);
std::uint32_t GetProbedHostKind(CSession& session);
std::uint32_t GetReportedHostKind(CSession& session);
