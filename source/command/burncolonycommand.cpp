/*
 * Supplies the type number, the optional unit and the copying for this order, and leaves the
 * fields and the effect to CColonyActionCommand.
 */
#include "command/burncolonycommand.h"

#include "command/commandfields.h"
#include "military/unit.h"

CBurnColonyCommand::CBurnColonyCommand() : CColonyActionCommand(_TYPE_, nullptr, true) {}

CBurnColonyCommand::CBurnColonyCommand(CUnit* pUnit) : CColonyActionCommand(_TYPE_, pUnit, true) {}

std::uint32_t CBurnColonyCommand::GetType() const { return _TYPE_; }

CCommand* CBurnColonyCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }
