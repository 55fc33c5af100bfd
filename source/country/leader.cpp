/*
 * Holds a leader's name, type, four skills and dates with the link to his unit, and loads and
 * saves him. GenerateSkills rolls the skills from a tradition value, adds the country's bonuses
 * and limits the result, which GetRating and GetSkillText then read. SetUnit releases the former
 * unit, with one shared placeholder standing for no leader. Changes of name, type, activation date
 * or skills call TouchMark; a change of unit does not. GetLeaderCost works on its arguments alone.
 */
#include "country/leader.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/databasetext.h"
#include "database/gamelogchannel.h"
#include "database/modifierkind.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "gamestate/personids.h"
#include "military/unit.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace
{
    const int RANDOM_LEADER_SKILLS = 21;
    const int MAXIMUM_SKILL = 6;

    // By type 0..3.
    const std::uint32_t s_aiTypeKeywords[] = { _KEYWORD_GENERAL_, _KEYWORD_ADMIRAL_, _KEYWORD_DAVADIREZOZE_, _KEYWORD_EXPLORER_ };
    const char* const s_apTypeTexts[] = { "GENERAL", "ADMIRAL", "DAVADIREZOZE", "EXPLORER" };

    // Guards the two tables above, which have four entries; a type outside them is not written to
    // a save and has no text.
    bool IsKnownType(int iType)
    {
        return iType >= 0 && iType <= 3;
    }

    // The country's modifier of that script key, truncated; 0 without the kind.
    int CountryBonus(const CCountry* pCountry, const char* pKey)
    {
        if (pCountry == nullptr)
            return 0;
        const int iKind = FindModifierKindIndex(GetKeywordIndex().Find(pKey));
        return iKind < 0 ? 0 : pCountry->GetModifierTotal(iKind).ToInt();
    }

    void ReadDateValue(CPersistentReader& reader, CDate& date)
    {
        // A block is no date of a leader: as the text of one, it leaves the date as it is.
        if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadDate(date);
    }
}

bool IsLandLeaderType(int iType)
{
    return iType != CLeader::_TYPE_ADMIRAL_ && iType != CLeader::_TYPE_EXPLORER_;
}

bool IsExplorerType(int iType)
{
    return iType == CLeader::_TYPE_DAVADIREZOZE_ || iType == CLeader::_TYPE_EXPLORER_;
}

CLeader::CLeader()
    : _sName(), _iType(_TYPE_GENERAL_), _iSiege(0), _iShock(0), _iFire(0), _iManeuver(0), _pUnit(nullptr),
      _deathDate("9999.1.1")
{
}

CLeader::~CLeader() = default;

bool CLeader::IsLandLeader() const
{
    return IsLandLeaderType(_iType);
}

bool CLeader::IsExplorer() const
{
    return IsExplorerType(_iType);
}

void CLeader::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, _sName);
    if (IsKnownType(_iType))
        writer.WriteKeyword(_KEYWORD_TYPE_, s_aiTypeKeywords[_iType]);
    writer.WriteInt(_KEYWORD_MANUEVER_, _iManeuver);
    writer.WriteInt(_KEYWORD_FIRE_, _iFire);
    writer.WriteInt(_KEYWORD_SHOCK_, _iShock);
    writer.WriteInt(_KEYWORD_SIEGE_, _iSiege);
    // A date that was never set stands in year 1 and is left out.
    if (_activation.GetYear() > 1)
        writer.WriteString(_KEYWORD_ACTIVATION_, _activation.ToString());
    if (!GetId().IsNull())
        CIdObject::WriteMembers(writer);
}

void CLeader::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    TouchMark();
    switch (iKey)
    {
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    case _KEYWORD_TYPE_:
    {
        const CToken& value = reader.GetValue();
        for (int i = 0; i < 4; ++i)
        {
            if (value.Is(s_aiTypeKeywords[i]))
            {
                _iType = i;
                return;
            }
        }
        CLogStream("leader", reader.GetLineNumber(), _LOG_ERROR_)
            << "unknown leader-type '" << value.GetText() << "' in file " << reader.GetFileName() << std::endl;
        break;
    }
    case _KEYWORD_RANK_:
        reader.SkipValue();
        break;
    case _KEYWORD_FIRE_:
        reader.ReadInt(_iFire);
        break;
    case _KEYWORD_SHOCK_:
        reader.ReadInt(_iShock);
        break;
    case _KEYWORD_SIEGE_:
        reader.ReadInt(_iSiege);
        break;
    case _KEYWORD_MANUEVER_:
        reader.ReadInt(_iManeuver);
        break;
    case _KEYWORD_ACTIVATION_:
        ReadDateValue(reader, _activation);
        break;
    case _KEYWORD_DEATH_DATE_:
        ReadDateValue(reader, _deathDate);
        break;
    default:
        CIdObject::HandleToken(reader, iKey);
        // Registers the leader once his id has been read; the tests keep a second id statement
        // from registering him again and a null id from being registered at all.
        if (iKey == _KEYWORD_ID_ && !IsRegistered() && !GetId().IsNull())
            Register(GetId(), CIdObject::GetName());
        break;
    }
}

CString CLeader::GetSkillText() const
{
    const struct { const char* _pKey; int _iSkill; } aLines[] = {
        { "FIRE", _iFire }, { "SHOCK", _iShock }, { "SIEGE", _iSiege }, { "MANUEVER", _iManeuver } };
    CString sText;
    for (const auto& line : aLines)
        sText += GetDatabaseText(line._pKey, __FILE__, __LINE__) + ": " + CString(line._iSkill) + "\n";
    return sText;
}

void CLeader::SetUnit(CUnit* pUnit)
{
    CUnit* pOld = _pUnit;
    if (pOld != nullptr && pOld != pUnit)
    {
        // Cleared before the old unit is told: its SetLeader calls back here and must find
        // nothing left to undo.
        _pUnit = nullptr;
        // A former unit that already has another leader keeps him.
        if (pOld->GetLeader() == this)
            pOld->SetLeader(GetNullLeader());
    }
    _pUnit = pUnit;
}

void CLeader::SetName(const CString& sName)
{
    _sName = sName;
    TouchMark();
}

void CLeader::SetType(int iType)
{
    _iType = iType;
    TouchMark();
}

void CLeader::SetActivationDate(const CDate& date)
{
    _activation = date;
    TouchMark();
}

// Takes over name, type and skills; id, unit, activation and death date stay this leader's own.
void CLeader::CopyFrom(const CLeader& other)
{
    TouchMark();
    _sName = other._sName;
    _iShock = other._iShock;
    _iFire = other._iFire;
    _iManeuver = other._iManeuver;
    _iSiege = other._iSiege;
    _iType = other._iType;
}

void CLeader::AssignNewId()
{
    Register(CId(CPersonIds::_ID_TYPE_LEADER_, static_cast<std::uint32_t>(CPersonIds::TakeLeader())), CString());
}

void CLeader::GenerateSkills(const CCountryTag& country, CFixedPoint fTradition)
{
    CCountryDatabase* pCountries = PeekCountryDatabase();
    const CCountry* pCountry = nullptr;
    if (pCountries != nullptr && country.GetIndex() > 0 && country.GetIndex() < pCountries->GetCount())
        pCountry = pCountries->Get(country.GetIndex());
    GenerateSkills(fTradition, CountryBonus(pCountry, "leader_fire"), CountryBonus(pCountry, "leader_siege"),
                   CountryBonus(pCountry, "leader_shock"), CountryBonus(pCountry, "leader_naval_manuever"));
}

void CLeader::GenerateSkills(CFixedPoint fTradition, int iFireBonus, int iSiegeBonus, int iShockBonus, int iNavalManeuverBonus)
{
    TouchMark();
    _iSiege = _iShock = _iFire = _iManeuver = 0;
    // Traced for tradition 25: 2 + 1 = 3 points for certain, then one roll each at 25, 15 and 5 in
    // a hundred, then the even roll after the loop, so 3 to 7 points. Tradition 0 skips the loop
    // and gives 1 or 2.
    int iPoints = fTradition.ToInt() / 10 + 1;
    while (fTradition > CFixedPoint(1))
    {
        if (GetRandom(RANDOM_LEADER_SKILLS) % 100 < fTradition.ToInt())
            ++iPoints;
        fTradition -= CFixedPoint(10);
    }
    if (GetRandom(RANDOM_LEADER_SKILLS) % 100 < 50)
        ++iPoints;
    for (int i = 0; i < iPoints; ++i)
    {
        const int iDigit = GetRandom(RANDOM_LEADER_SKILLS) % 10;
        // A 0 gives siege once; a later 0 falls through to shock. A full skill passes its point
        // on: a 2 with shock at 6 raises fire, and with fire at 6 too it raises maneuver. A point
        // that finds maneuver full is lost.
        if (iDigit == 0 && _iSiege == 0)
            _iSiege = 1;
        else if (iDigit < 4 && _iShock < MAXIMUM_SKILL)
            ++_iShock;
        else if (iDigit < 7 && _iFire < MAXIMUM_SKILL)
            ++_iFire;
        else if (_iManeuver < MAXIMUM_SKILL)
            ++_iManeuver;
    }
    _iFire += iFireBonus;
    _iSiege += iSiegeBonus;
    _iShock += iShockBonus;
    if (IsNavalLeader())
    {
        // Cleared after the bonuses are added, so that a siege bonus leaves a naval leader without
        // siege skill.
        _iSiege = 0;
        _iManeuver += iNavalManeuverBonus;
    }
    // The limits come last because the bonuses are added without a test: fire 5 with a bonus of 3
    // ends at 6, and a negative bonus cannot take a skill below 0.
    _iManeuver = std::clamp(_iManeuver, 0, MAXIMUM_SKILL);
    _iFire = std::clamp(_iFire, 0, MAXIMUM_SKILL);
    _iShock = std::clamp(_iShock, 0, MAXIMUM_SKILL);
    _iSiege = std::clamp(_iSiege, 0, MAXIMUM_SKILL);
}

CFixedPoint CLeader::GetRating() const
{
    // Siege weighs most: fire 3, siege 1, shock 2 and maneuver 4 give 6 + 4 + 4 + 4 = 18. With all
    // skills at 6 the rating is 54.
    return CFixedPoint(2 * _iFire + 4 * _iSiege + 2 * _iShock + _iManeuver);
}

CString CLeader::GetTypeText() const
{
    return IsKnownType(_iType) ? GetDatabaseText(s_apTypeTexts[_iType], __FILE__, __LINE__) : CString();
}

CNullLeader::CNullLeader()
{
    SetName(GetDatabaseText("NO_LEADER", __FILE__, __LINE__));
}

CLeader* GetNullLeader()
{
    // Built on the first call, when its name is looked up too. All callers share this one static
    // object, so none may delete it.
    static CNullLeader s_placeholder;
    return &s_placeholder;
}

CFixedPoint GetLeaderCost(CFixedPoint fDirectTaxIncome, CFixedPoint fInflation, int iLeadersOfType)
{
    const int iBase = std::min(fDirectTaxIncome.ToInt(), 50);
    // FromRaw counts in thousandths, so raw 10 is 0.01 and each point of inflation adds a
    // hundredth of the base. Tax income 80 with inflation 10 gives 50 x 1.1 = 55.
    CFixedPoint fCost = CFixedPoint(iBase) * (CFixedPoint(1) + CFixedPoint::FromRaw(10) * fInflation);
    const double fShare = 0.1 * static_cast<double>(iLeadersOfType);
    // Each leader of the type adds a tenth: with 2 of them 55 becomes 66. The share is rounded to
    // whole thousandths because 0.1 has no exact binary form.
    fCost *= CFixedPoint(1) + CFixedPoint::FromRaw(static_cast<std::int32_t>(std::llround(fShare * 1000.0)));
    return fCost;
}
