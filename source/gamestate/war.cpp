#include "gamestate/war.h"

#include "database/countrydatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    constexpr std::uint32_t _KEYWORD_NAME_ = 26;
    constexpr std::uint32_t _KEYWORD_ATTACKER_ = 617;
    constexpr std::uint32_t _KEYWORD_DEFENDER_ = 618;
    constexpr std::uint32_t _KEYWORD_ACTION_ = 679;

    // A tag from a save names a known country or is dropped.
    void ReadSide(CPersistentReader& reader, CList<CCountryTag>& side)
    {
        CString sText;
        if (!reader.ReadString(sText))
            return;
        const CCountryTag tag = GetCountryDatabase()->FindTag(sText);
        if (tag.GetIndex() != 0 && !tag.IsXXX())
            side.AddTail(tag);
    }

    bool RemoveFirst(CList<CCountryTag>& side, const CCountryTag& tag)
    {
        CList<CCountryTag>::CNode* pNode = side.Find(tag);
        return pNode != nullptr && side.Remove(pNode);
    }
}

CWar::CWar() = default;

CWar::~CWar() = default;

void CWar::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    for (const CCountryTag& tag : _attackers)
        writer.WriteString(_KEYWORD_ATTACKER_, tag.GetText());
    for (const CCountryTag& tag : _defenders)
        writer.WriteString(_KEYWORD_DEFENDER_, tag.GetText());
    writer.WriteString(_KEYWORD_ACTION_, _lastActionDate.ToString());
}

void CWar::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_: reader.ReadString(_sName); break;
    case _KEYWORD_ATTACKER_: ReadSide(reader, _attackers); break;
    case _KEYWORD_DEFENDER_: ReadSide(reader, _defenders); break;
    case _KEYWORD_ACTION_:
    {
        CString sText;
        if (reader.ReadString(sText))
            _lastActionDate = CDate(sText);
        break;
    }
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}

void CWar::AddAttacker(const CCountryTag& tag, bool)
{
    _attackers.AddTail(tag);
}

void CWar::AddDefender(const CCountryTag& tag, bool)
{
    _defenders.AddTail(tag);
}

bool CWar::RemoveAttacker(const CCountryTag& tag, bool)
{
    return RemoveFirst(_attackers, tag);
}

bool CWar::RemoveDefender(const CCountryTag& tag, bool)
{
    return RemoveFirst(_defenders, tag);
}
