/*
 * Keeps the two sides of a war as lists of country tags and passes changes on to the war history
 * base class. Tags that come as text, from a save or through the text overloads, go through
 * ResolveTag first, and those that name no country are dropped. The overloads that take a
 * CCountryTag trust their caller and do not ask the database.
 */
#include "gamestate/war.h"

#include <ostream>

#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

namespace
{
    // WriteMembers and HandleToken share these keys; one changed on a single side would no longer
    // be read back.
    constexpr std::uint32_t _KEYWORD_NAME_ = 26;
    constexpr std::uint32_t _KEYWORD_ATTACKER_ = 617;
    constexpr std::uint32_t _KEYWORD_DEFENDER_ = 618;
    constexpr std::uint32_t _KEYWORD_ACTION_ = 679;

    // False when the tag is not on the side; otherwise the answer of the list's Remove.
    bool RemoveFirst(CList<CCountryTag>& side, const CCountryTag& tag)
    {
        CList<CCountryTag>::CNode* pNode = side.Find(tag);
        return pNode != nullptr && side.Remove(pNode);
    }
}

CWar::CWar() : CWarHistoryTarget(nullptr) {}

CWar::CWar(CWarHistoryBlock* pGlobalRoot) : CWarHistoryTarget(pGlobalRoot) {}

CWar::~CWar() = default;

void CWar::WriteMembers(CPersistentWriter& writer) const
{
    // The name goes first so that, on reading, ResolveTag can already name the war when it logs a
    // bad tag.
    writer.WriteString(_KEYWORD_NAME_, GetName());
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
    case _KEYWORD_NAME_:
    {
        CString sName;
        if (reader.ReadString(sName))
            SetName(sName);
        break;
    }
    case _KEYWORD_ATTACKER_:
    case _KEYWORD_DEFENDER_:
    {
        CString sText;
        if (!reader.ReadString(sText))
            break;
        const bool bAttacker = iKey == _KEYWORD_ATTACKER_;
        const CCountryTag tag = ResolveTag(sText, bAttacker ? "attacker" : "defender");
        // ResolveTag has logged the tag by now; only this entry is lost and the rest of the war is
        // still read.
        if (tag.GetIndex() == 0)
            break;
        if (bAttacker)
            AddAttacker(tag, false);
        else
            AddDefender(tag, false);
        break;
    }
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

// Only a text of exactly three characters is looked up, and without a country database nothing
// resolves. Failure is logged and answered with a default tag, which the callers recognise by its
// index 0.
CCountryTag CWar::ResolveTag(const CString& sTag, const char* pSide) const
{
    const CCountryDatabase* pCountries = GetCountryDatabase();
    CCountryTag tag;
    if (sTag.Length() == 3 && pCountries != nullptr)
        tag = pCountries->FindTag(sTag);
    if (tag.NamesCountry())
        return tag;
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown country tag for " << pSide << " " << sTag << " in war - "
                                                << GetName() << std::endl;
    return CCountryTag();
}

// A tag already on the side changes neither the list nor the history. The base class must be named
// in the call below: an unqualified call would pick the text overload of this class, which comes
// back here, finds the tag just added and returns before the history hears of it.
void CWar::AddAttacker(const CCountryTag& tag, bool)
{
    if (_attackers.Find(tag) != nullptr)
        return;
    _attackers.AddTail(tag);
    CWarHistoryTarget::AddAttacker(tag.GetText());
}

void CWar::AddDefender(const CCountryTag& tag, bool)
{
    if (_defenders.Find(tag) != nullptr)
        return;
    _defenders.AddTail(tag);
    CWarHistoryTarget::AddDefender(tag.GetText());
}

// The history is told first, whether or not the tag is on the list; the result speaks of the list
// alone. Here an unqualified call would go round between the two overloads without end, since the
// tag is still listed.
bool CWar::RemoveAttacker(const CCountryTag& tag, bool)
{
    CWarHistoryTarget::RemoveAttacker(tag.GetText());
    return RemoveFirst(_attackers, tag);
}

bool CWar::RemoveDefender(const CCountryTag& tag, bool)
{
    CWarHistoryTarget::RemoveDefender(tag.GetText());
    return RemoveFirst(_defenders, tag);
}

// The text overloads turn the text into a tag and leave the work to the tag overload, so list and
// history change together. A text that names no country changes neither.
void CWar::AddAttacker(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        AddAttacker(tag, false);
}

void CWar::RemoveAttacker(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        RemoveAttacker(tag, false);
}

void CWar::AddDefender(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        AddDefender(tag, false);
}

// The tag overload's answer is dropped, so a caller cannot tell here whether the country was on
// the side.
void CWar::RemoveDefender(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        RemoveDefender(tag, false);
}
