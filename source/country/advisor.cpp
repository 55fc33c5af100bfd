/*
 * Models an advisor who is read from a file, set directly or drawn at random for a province, and
 * who is then priced, offered for hire and tested for death. His skill scales both his pay and the
 * modifiers of his type. His date decides the hire price, the first year's reservation for one
 * country and the chance of death. The scaled modifiers sit in a holder made on first use, and
 * UpdateModifiers must run before they reflect a changed type or skill.
 */
#include "country/advisor.h"

#include "country/country.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/countrydatabase.h"
#include "database/databasetext.h"
#include "database/defines.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"

#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gamestate/personids.h"
#include "province/province.h"

#include <algorithm>
#include <ostream>

namespace
{
    const int RANDOM_ADVISOR_DEATH = 1;
    const int RANDOM_ADVISOR_GENERATION = 2;
    // Chance in percent of each further skill point, rolled in order until one fails, so a
    // generated skill lies between 1 and 6.
    const int SKILL_THRESHOLDS[] = { 66, 50, 50, 50, 50 };

    CDate OneYearAfter(const CDate& date)
    {
        CDate later = date;
        later.AddYears(1);
        return later;
    }
}

CAdvisorModifiers::CAdvisorModifiers(const CAdvisor& advisor) : _advisor(advisor)
{
}

CString CAdvisorModifiers::GetName() const
{
    return _advisor.GetName();
}

CAdvisor::CAdvisor()
    : _iSkill(0), _pType(GetNullAdvisorType()), _date("1.1.1"), _deathDate("9999.1.1"), _iLocation(0)
{
}

CAdvisor::~CAdvisor() = default;

CAdvisorModifiers& CAdvisor::Modifiers() const
{
    // Made on first use, even through a const advisor. Creating the holder does not fill it;
    // UpdateModifiers does.
    if (_pModifiers == nullptr)
        _pModifiers = std::make_unique<CAdvisorModifiers>(*this);
    return *_pModifiers;
}

const CAdvisorModifiers& CAdvisor::GetModifiers() const
{
    return Modifiers();
}

void CAdvisor::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    if (_pType != nullptr)
        writer.WriteKeyword(_KEYWORD_TYPE_, _pType->GetKeyword());
    writer.WriteInt(_KEYWORD_SKILL_, _iSkill);
    writer.WriteInt(_KEYWORD_LOCATION_, _iLocation);
    writer.WriteString(_KEYWORD_DATE_, _date.ToString());
    CIdObject::WriteMembers(writer);
}

void CAdvisor::SetName(const CString& sName)
{
    _sName = sName;
    TouchMark();
}

void CAdvisor::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    TouchMark();
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_TYPE_:
    {
        const CString sTag = reader.GetValue().GetText();
        CAdvisorTypeDatabase* pTypes = GetAdvisorTypeDatabase();
        CAdvisorType* pType = pTypes != nullptr ? pTypes->Find(sTag) : nullptr;
        // An unknown tag is logged and leaves the type as it was, so reading goes on with the
        // placeholder or the earlier type.
        if (pType != nullptr)
            _pType = pType;
        else
            CLogStream("advisor", reader.GetLineNumber(), _LOG_ERROR_)
                << "unknown advisortype '" << sTag << "' in file " << reader.GetFileName() << std::endl;
        break;
    }
    case _KEYWORD_SKILL_:
        reader.ReadInt(_iSkill);
        break;
    case _KEYWORD_LOCATION_:
        reader.ReadInt(_iLocation);
        break;
    case _KEYWORD_DATE_:
    case _KEYWORD_DEATH_DATE_:
        // As the text of one: a block is no date of an advisor and leaves it as it is.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadDate(iKey == _KEYWORD_DATE_ ? _date : _deathDate);
        break;
    default:
        CIdObject::HandleToken(reader, iKey);
        // The base class has to read the id first; only then can the advisor be registered under
        // it, and a null id is not registered.
        if (iKey == _KEYWORD_ID_ && !GetId().IsNull())
            Register(GetId(), CIdObject::GetName());
        break;
    }
}

void CAdvisor::UpdateModifiers()
{
    CAdvisorModifiers& modifiers = Modifiers();
    // Made again every month, mostly of what made it the month before: what it was made of
    // and the holder, both unchanged, hold what making it again would give.
    const std::uint64_t iTypeStamp = _pType != nullptr ? _pType->GetStamp() : 0;
    // The holder's own stamp is part of the test, so a change made to it from elsewhere also
    // forces a rebuild. A recorded stamp of 0 counts as not yet made.
    if (_iModifiersMade != 0 && modifiers.GetStamp() == _iModifiersMade && _pType == _pTypeMade
        && iTypeStamp == _iTypeStampMade && _iSkill == _iSkillMade && GetModifierKindGeneration() == _iKindsMade)
        return;
    MakeModifiers(modifiers);
    _iModifiersMade = modifiers.GetStamp();
    _pTypeMade = _pType;
    _iTypeStampMade = iTypeStamp;
    _iSkillMade = _iSkill;
    _iKindsMade = GetModifierKindGeneration();
}

void CAdvisor::MakeModifiers(CAdvisorModifiers& modifiers) const
{
    modifiers.Clear();
    if (_pType == nullptr)
        return;
    // Where both have an entry per kind, the type's values combine scaled in place: the same
    // steps on the same values as through a scaled copy.
    const int iKinds = GetModifierKindCount();
    if (modifiers.GetEntryCount() == iKinds && _pType->GetEntryCount() == iKinds)
    {
        modifiers.CombineScaled(*_pType, CFixedPoint(_iSkill));
        return;
    }
    // The type's values serve every advisor of that type, so the scaling is done on a copy.
    CModifierHolder scaled;
    scaled.Assign(*_pType);
    scaled.Scale(CFixedPoint(_iSkill));
    // Combined without recording the temporary holder as a source.
    for (int i = 0; i < scaled.GetEntryCount(); ++i)
        modifiers.AddValue(scaled.GetEntry(i));
}

bool CAdvisor::Generate(const CProvince& province)
{
    CAdvisorTypeDatabase* pTypes = GetAdvisorTypeDatabase();
    const int iTypes = pTypes->GetCount();
    // Entry 0 is the null type, which is never drawn.
    if (iTypes <= 1)
        return false;
    TouchMark();
    // With 5 types the remainder is 0 to 3, and adding 1 gives entries 1 to 4.
    _pType = pTypes->Get(GetRandom(RANDOM_ADVISOR_GENERATION) % (iTypes - 1) + 1);
    _iSkill = 1;
    for (int iThreshold : SKILL_THRESHOLDS)
    {
        // Rolls of 10, 40 and 80 give skill 3: the first two stay below 66 and 50, the third does
        // not. A first roll of 70 leaves skill 1.
        if (GetRandom(RANDOM_ADVISOR_GENERATION) % 100 >= iThreshold)
            break;
        ++_iSkill;
    }
    _date = GetGameDate();
    _iLocation = province.GetId();
    // If the province's owner tag finds no country, the name stays as it was.
    if (CCountry* pOwner = PeekCountry(province.GetOwnerTag()))
        _sName = pOwner->GenerateLeaderName(false);
    return true;
}

void CAdvisor::Set(CAdvisorType* pType, int iSkill, const CDate& date, int iLocation)
{
    TouchMark();
    _pType = pType != nullptr ? pType : GetNullAdvisorType();
    _iSkill = iSkill;
    _date = date;
    _iLocation = iLocation;
}

void CAdvisor::AssignNewId()
{
    Register(CId(CPersonIds::_ID_TYPE_ADVISOR_, static_cast<std::uint32_t>(CPersonIds::TakeAdvisor())), CString());
}

CFixedPoint CAdvisor::GetYearlyCost(CFixedPoint fAdvisorCost) const
{
    const CFixedPoint fPay = GetDefines() != nullptr ? GetDefines()->GetEconomy(0) : CFixedPoint(0);
    // Skill 3 with a modifier of -0.1 costs 3 * 0.9 = 2.7 times the base pay. Without defines the
    // pay, and so the cost, is 0.
    return CFixedPoint(_iSkill) * fPay * (CFixedPoint(1) + fAdvisorCost);
}

CFixedPoint CAdvisor::GetYearlyCost(const CCountryTag& country) const
{
    CFixedPoint fAdvisorCost(0);
    const CCountry* pCountry = PeekCountry(country);
    const int iKind = FindModifierKindIndex(_KEYWORD_ADVISOR_COST_);
    if (pCountry != nullptr && iKind >= 0)
        fAdvisorCost = pCountry->GetModifierTotal(iKind);
    return GetYearlyCost(fAdvisorCost);
}

CFixedPoint CAdvisor::GetHireCost(const CCountryTag& country, const CDate& date) const
{
    // The price falls with age in office years: 10 years after his date it is 20 yearly costs, and
    // from 20 years on it stays at 10. Only year numbers are compared, so it steps down at the
    // turn of the year.
    const int iYears = std::min(date.GetYear() - _date.GetYear(), 20);
    return GetYearlyCost(country) * CFixedPoint(30 - iYears);
}

bool CAdvisor::IsAvailableTo(const CCountryTag& country) const
{
    // For a year after his date he is reserved for the owner of his location; from the anniversary
    // on, any country qualifies.
    if (!(GetGameDate() < OneYearAfter(_date)))
        return true;
    const CGameState* pState = PeekGameState();
    // A location that is no valid province index cannot be looked up, so such an advisor is
    // unavailable during that first year.
    if (pState == nullptr || _iLocation <= 0 || _iLocation >= pState->GetProvinceCount())
        return false;
    return pState->GetProvince(_iLocation)->GetOwnerTag().GetIndex() == country.GetIndex();
}

bool CAdvisor::CanBeHiredBy(const CCountryTag& country) const
{
    if (!IsAvailableTo(country))
        return false;
    // Only a computer-controlled country is held to its treasury here, and it needs strictly more
    // than the price. For other countries this test says nothing about money.
    if (!GetGameState().IsComputerControlled(country))
        return true;
    const CCountry* pCountry = PeekCountry(country);
    return pCountry != nullptr && GetHireCost(country, GetGameDate()) < pCountry->GetTreasury();
}

bool CAdvisor::IsNew() const
{
    return GetGameDate() < OneYearAfter(_date);
}

bool CAdvisor::ShouldDie(const CDate& date, int iDraw) const
{
    const int iSafeYears = GetDefines() != nullptr ? GetDefines()->GetCountry(0).ToInt() : 0;
    const int iPast = date.GetYear() - _date.GetYear() - iSafeYears;
    // No death is possible at iPast 0, since 0 < 0 fails. From 1 to 20 only a remainder of 0
    // kills, and at 21 a remainder of 1 does too, because 20 < 21.
    return iPast >= 0 && (iDraw % 356) * 20 < iPast;
}

bool CAdvisor::ShouldDie(const CDate& date) const
{
    const int iSafeYears = GetDefines() != nullptr ? GetDefines()->GetCountry(0).ToInt() : 0;
    // No draw before he is past his safe years.
    if (date.GetYear() - _date.GetYear() - iSafeYears < 0)
        return false;
    return ShouldDie(date, GetRandom(RANDOM_ADVISOR_DEATH));
}

// Announces the death and changes nothing about the advisor himself. No message goes out while the
// player has not discovered the country's capital.
void CAdvisor::OnDeath(const CCountryTag& country) const
{
    if (!IsValid() || !country.NamesCountry())
        return;
    CGameState& state = GetGameState();
    CProvince* pCapital = state.GetCapitalProvince(country);
    if (pCapital == nullptr || !pCapital->IsDiscoveredBy(state.GetPlayerTag()))
        return;
    CList<CMessageValue> values;
    values.AddTail(CMessageValue("ADVISORNAME", _sName));
    values.AddTail(CMessageValue("COUNTRY", country.GetText()));
    const char* pType = country == state.GetPlayerTag() ? "ADVISOR_DEATH" : "ADVISOR_DEATH_OTHER";
    CMessage message(GetMessageTypeDatabase()->Find(pType), values, country, nullptr, CCountryTag(), CString(), CId());
    GetMessageTypeDatabase()->Dispatch<CMessageTypeDatabase>(message, nullptr, nullptr);
}

CNullAdvisor::CNullAdvisor()
{
    SetName(GetDatabaseText("NO_ADVISOR", __FILE__, __LINE__));
}

CAdvisor* GetNullAdvisor()
{
    // One shared object, made on the first call. Its name is fetched at that moment, so texts
    // loaded later do not reach it.
    static CNullAdvisor s_placeholder;
    return &s_placeholder;
}
