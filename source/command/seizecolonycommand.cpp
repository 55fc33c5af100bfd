/*
 * Holds only construction, type number and copying; the behaviour comes from the colony action
 * base, to which both constructors pass false.
 */
#include "command/seizecolonycommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CSeizeColonyCommand::CSeizeColonyCommand() : CColonyActionCommand(_TYPE_, nullptr, false) {}

CSeizeColonyCommand::CSeizeColonyCommand(CUnit* pUnit) : CColonyActionCommand(_TYPE_, pUnit, false) {}

std::uint32_t CSeizeColonyCommand::GetType() const { return _TYPE_; }

CCommand* CSeizeColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
