/*
 * Discards input and cursor requests while the inherited setters still store their values.
 */
#include "shell/nullmouse.h"

CNullMouse::CNullMouse() = default;
CNullMouse::~CNullMouse() = default;

void CNullMouse::SetCursor(std::int32_t) {}
void CNullMouse::LoadCursors(const std::vector<CString>&) {}
bool CNullMouse::HandleMessage(std::uint32_t, std::uint32_t, std::int32_t) { return false; }
bool CNullMouse::Update() { return false; }
// The override ignores the inherited fields, and so does GetPosition: after SetPosition it still
// answers (0, 0).
CIntPair CNullMouse::GetMovement() { return CIntPair(0, 0); }
CIntPair CNullMouse::GetPosition() { return CIntPair(0, 0); }
bool CNullMouse::HadInput() { return false; }
