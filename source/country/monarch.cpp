/*
 * Models a ruler: three skills, the flags for regent and female, an optional leader he owns, and
 * the country modifiers that follow from the skills. Skills come from Generate or from a save
 * through HandleToken; neither touches the modifiers, so UpdateModifiers has to run afterwards
 * before GetModifiers reflects them. UpdateModifiers adds up three static modifiers, each scaled
 * by its skill, and remembers what it used so that an unchanged month costs only comparisons. The
 * setters, Generate and HandleToken touch the change mark.
 */
#include "country/monarch.h"

#include "country/leader.h"
#include "database/databasetext.h"
#include "database/modifierkind.h"
#include "database/staticmodifier.h"
#include "database/staticmodifierdatabase.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/personids.h"

#include <algorithm>
#include <iterator>

namespace
{
    const int RANDOM_RULER_SKILLS = 23;

    // The static modifier of that tag scaled by the skill; null-holder semantics when missing.
    bool ScaledStaticModifier(const char* pTag, int iSkill, CModifierHolder& result)
    {
        const CStaticModifier* pModifier = GetStaticModifierDatabase()->Find(pTag);
        if (pModifier == nullptr)
            return false;
        result.Assign(*pModifier);
        // The scaling falls on the copy in result; the database's modifier keeps its values for
        // other rulers.
        result.Scale(CFixedPoint(iSkill));
        return true;
    }

    // A static modifier missing from the database gives an empty text.
    CString EffectText(const char* pTag, int iSkill)
    {
        CModifierHolder holder;
        return ScaledStaticModifier(pTag, iSkill, holder) ? holder.GetEffectText() : CString();
    }
}

CString CMonarchModifiers::GetName() const
{
    return GetDatabaseText("CURRENT_MONARCH", __FILE__, __LINE__);
}

// 3 is also the lowest skill RandomSkill can give.
CMonarch::CMonarch() : _iDIP(3), _iMIL(3), _iADM(3), _pLeader(nullptr), _bRegent(false), _bFemale(false)
{
}

CMonarch::~CMonarch()
{
    delete _pLeader;
}

void CMonarch::ClaimMarks(const CChangeWatch& watch) const
{
    CIdObject::ClaimMarks(watch);
    // The leader is written inside the monarch's own block, so the watch is handed on to him too.
    if (_pLeader != nullptr)
        _pLeader->ClaimMarks(watch);
}

void CMonarch::SetName(const CString& sName)
{
    _sName = sName;
    TouchMark();
}

void CMonarch::SetFemale(bool bFemale)
{
    _bFemale = bFemale;
    TouchMark();
}

void CMonarch::SetRegent(bool bRegent)
{
    _bRegent = bRegent;
    TouchMark();
}

// Takes ownership: the leader held before is deleted, and null just removes him. The comparison
// keeps setting the same leader again from deleting him. The shared placeholder of GetNullLeader
// must not be passed, as it would be deleted here or with the monarch.
void CMonarch::SetLeader(CLeader* pLeader)
{
    if (pLeader != _pLeader)
        delete _pLeader;
    _pLeader = pLeader;
    TouchMark();
}

void CMonarch::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    writer.WriteInt(_KEYWORD_DIP_, _iDIP);
    writer.WriteInt(_KEYWORD_ADM_, _iADM);
    writer.WriteInt(_KEYWORD_MIL_, _iMIL);
    // The two flags are written only when set; a reader that finds no key keeps the constructor's
    // false.
    if (_bFemale)
        writer.WriteKeyword(_KEYWORD_FEMALE_, _KEYWORD_YES_);
    if (_bRegent)
        writer.WriteKeyword(_KEYWORD_REGENT_, _KEYWORD_YES_);
    CIdObject::WriteMembers(writer);
    if (_pLeader != nullptr)
        writer.WriteObject(_KEYWORD_LEADER_, *_pLeader);
}

void CMonarch::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    TouchMark();
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_DIP_:
        reader.ReadInt(_iDIP);
        break;
    case _KEYWORD_ADM_:
        reader.ReadInt(_iADM);
        break;
    case _KEYWORD_MIL_:
        reader.ReadInt(_iMIL);
        break;
    case _KEYWORD_FEMALE_:
        _bFemale = reader.GetValue().Is(_KEYWORD_YES_);
        break;
    case _KEYWORD_REGENT_:
        _bRegent = reader.GetValue().Is(_KEYWORD_YES_);
        break;
    case _KEYWORD_LEADER_:
    {
        CLeader* pLeader = new CLeader;
        // Handed over before reading, so the monarch already owns him while his block is read. A
        // second leader key replaces the first leader and deletes him.
        SetLeader(pLeader);
        reader.ReadObject(*pLeader);
        // Has to follow the read, since the block may bring its own id; only a leader still
        // unregistered after it gets a new one.
        if (!pLeader->IsRegistered())
            pLeader->AssignNewId();
        break;
    }
    default:
        CIdObject::HandleToken(reader, iKey);
        // Found by the id he has read, as every person a save refers to. Only the id key
        // changes the id; a null id is left for the caller to replace.
        if (iKey == _KEYWORD_ID_ && !GetId().IsNull())
            Register(GetId(), CIdObject::GetName());
        break;
    }
}

void CMonarch::Generate(const CString& sName, int iBase)
{
    _sName = sName;
    // The order of the three draws is part of the result: swapping them would give the same random
    // numbers to different skills.
    _iDIP = RandomSkill(iBase);
    _iADM = RandomSkill(iBase);
    _iMIL = RandomSkill(iBase);
    TouchMark();
}

int CMonarch::RandomSkill(int iBase)
{
    const int iDraw = GetRandom(RANDOM_RULER_SKILLS);
    // The draw adds 0 to 5 to the base and 3. With base 1, a draw of 17 gives 5 + 1 + 3 = 9; with
    // base 2 the same draw gives 10, cut to 9. Base 0 reaches 8 at most, and a negative base is
    // held at 3.
    return std::clamp(iDraw % 6 + iBase + 3, 3, 9);
}

void CMonarch::AssignNewId()
{
    // Registered with an empty name; his own name stays in _sName.
    Register(CId(CPersonIds::_ID_TYPE_MONARCH_, static_cast<std::uint32_t>(CPersonIds::TakeMonarch())), CString());
}

// Made on first use, even from a const method, and not replaced afterwards, so the reference holds
// as long as the monarch does. Before the first UpdateModifiers the holder is empty.
CMonarchModifiers& CMonarch::Modifiers() const
{
    if (_pModifiers == nullptr)
        _pModifiers = std::make_unique<CMonarchModifiers>();
    return *_pModifiers;
}

const CMonarchModifiers& CMonarch::GetModifiers() const
{
    return Modifiers();
}

void CMonarch::UpdateModifiers()
{
    CMonarchModifiers& modifiers = Modifiers();
    const struct { const char* _pTag; int _iSkill; } aShares[] = {
        { "monarch_adm", _iADM }, { "monarch_dip", _iDIP }, { "monarch_mil", _iMIL } };
    const CStaticModifier* apShares[3] = {};
    // Made again every month, mostly of what made it the month before: what it was made of
    // and the holder, both unchanged, hold what making it again would give.
    bool bSame = _made.iHolder != 0 && modifiers.GetStamp() == _made.iHolder && GetModifierKindGeneration() == _made.iKinds;
    // Runs through all three even after a mismatch, because the rebuild below needs every entry of
    // apShares. The stamp is compared besides the pointer, as a modifier can change its content in
    // place. A missing one counts as null with stamp 0.
    for (std::size_t i = 0; i < std::size(aShares); ++i)
    {
        apShares[i] = GetStaticModifierDatabase()->Find(aShares[i]._pTag);
        bSame = bSame && apShares[i] == _made.apShares[i] && aShares[i]._iSkill == _made.aiSkills[i]
                && (apShares[i] != nullptr ? apShares[i]->GetStamp() : 0) == _made.aiShareStamps[i];
    }
    if (bSame)
        return;
    // The shares are added to what the holder has, so without clearing, last month's values would
    // be counted again.
    modifiers.Clear();
    const int iKinds = GetModifierKindCount();
    for (std::size_t i = 0; i < std::size(aShares); ++i)
    {
        const auto& share = aShares[i];
        // Where both have an entry per kind, the values combine scaled in place: the same
        // steps on the same values as through a scaled copy.
        const CStaticModifier* pModifier = apShares[i];
        if (pModifier != nullptr && modifiers.GetEntryCount() == iKinds && pModifier->GetEntryCount() == iKinds)
        {
            modifiers.CombineScaled(*pModifier, CFixedPoint(share._iSkill));
            continue;
        }
        // The slower way gives the same sums: a value of 2 at skill 5 is scaled to 10 in the copy,
        // then added entry by entry. A missing modifier adds nothing.
        CModifierHolder scaled;
        if (!ScaledStaticModifier(share._pTag, share._iSkill, scaled))
            continue;
        // Combined without recording the temporary holder as a source.
        for (int e = 0; e < scaled.GetEntryCount(); ++e)
            modifiers.AddValue(scaled.GetEntry(e));
    }
    // The holder's stamp is taken after the combining; one taken earlier would not match next time
    // and would force a rebuild on each call.
    _made.iHolder = modifiers.GetStamp();
    _made.iKinds = GetModifierKindGeneration();
    for (std::size_t i = 0; i < std::size(aShares); ++i)
    {
        _made.apShares[i] = apShares[i];
        _made.aiShareStamps[i] = apShares[i] != nullptr ? apShares[i]->GetStamp() : 0;
        _made.aiSkills[i] = aShares[i]._iSkill;
    }
}

// Worked out from the skill itself rather than from the holder, so this text and the two below are
// current even before UpdateModifiers has run.
CString CMonarch::GetAdmEffectText() const
{
    return EffectText("monarch_adm", _iADM);
}

CString CMonarch::GetDipEffectText() const
{
    return EffectText("monarch_dip", _iDIP);
}

CString CMonarch::GetMilEffectText() const
{
    return EffectText("monarch_mil", _iMIL);
}

CNullMonarch::CNullMonarch()
{
    // The same in every language: not a text key.
    SetName("No Ruler");
}

// One shared object, made on first use. Callers must not delete it, and a setter called on it
// changes what all its users see.
CMonarch* GetNullMonarch()
{
    static CNullMonarch s_placeholder;
    return &s_placeholder;
}
