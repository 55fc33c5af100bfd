/*
 * Runs the part of a province's work that is the same for each kind: making the object for a save
 * keyword, writing and reading the common keys, judging what was read, and turning dates into
 * progress. Reading goes through Create, then HandleToken key by key, PostRead and
 * IsSoundAfterReading. Duration and progress are not saved: SetDates derives them, so dates have
 * to change through it. The static helpers at the end serve the kinds' messages, tooltips and
 * neighbour searches.
 */
#include "province/construction.h"

#include "gamestate/graphicalmapbase.h"

#include "database/countrydatabase.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/text.h"
#include "foundation/token.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/savevalue.h"
#include "province/buildingconstruction.h"
#include "province/colonyconstruction.h"
#include "province/militaryconstruction.h"
#include "province/missionaryconstruction.h"
#include "map/provincetemplate.h"
#include "province/province.h"
#include "province/selection.h"
#include "shell/qevsettings.h"

CConstruction::CConstruction() : _iDuration(0), _pProvince(nullptr), _iProgress(0), _bJustLoaded(false) {}

// The kind's own part is already destroyed when this runs, so the map can use nothing but the base
// of the object it is handed. Without this call the map could go on drawing from a deleted
// construction.
CConstruction::~CConstruction() { GetCurrentGraphicalMap().ForgetConstruction(*this); }

// The caller owns the new object, which has neither dates nor a province yet, and has to handle
// the null of a foreign keyword.
CConstruction* CConstruction::Create(std::uint32_t iKeyword)
{
    switch (iKeyword)
    {
    case _KEYWORD_MILITARY_CONSTRUCTION_:
        return new CMilitaryConstruction();
    case _KEYWORD_BUILDING_CONSTRUCTION_:
        return new CBuildingConstruction();
    case _KEYWORD_COLONY_CONSTRUCTION_:
        return new CColonyConstruction();
    case _KEYWORD_MISSIONARY_CONSTRUCTION_:
        return new CMissionaryConstruction();
    default:
        return nullptr;
    }
}

void CConstruction::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_START_DATE_, _startDate.ToString());
    writer.WriteString(_KEYWORD_DATE_, _endDate.ToString());
    // The null tag is left out because its text would be looked up on reading; a block without the
    // key simply keeps the null tag and is not dropped for it.
    if (_country.NamesCountry())
        writer.WriteString(_KEYWORD_COUNTRY_, _country.GetText());
}

void CConstruction::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_START_DATE_:
        ReadDate(reader, _startDate);
        break;
    case _KEYWORD_DATE_:
        ReadDate(reader, _endDate);
        break;
    case _KEYWORD_COUNTRY_:
    {
        CString sTag;
        reader.ReadString(sTag);
        const CCountryDatabase* pDatabase = PeekCountryDatabase();
        // Without a country database the tag stays null but is not marked unknown, so the work
        // survives. Only a tag that a present database fails to find condemns it.
        _country = pDatabase != nullptr ? pDatabase->FindTag(sTag) : CCountryTag();
        _bUnknownCountry = pDatabase != nullptr && !_country.NamesCountry();
        if (_bUnknownCountry)
            LogSaveValueOutOfRange(reader, "the work is dropped");
        break;
    }
    default:
        reader.SkipValue();
        break;
    }
}

bool CConstruction::IsSoundAfterReading(CPersistentReader& reader)
{
    // Taken before the checks, so the line is kept whatever the verdict.
    _iReadLine = reader.GetLineNumber();
    // HandleToken has already logged this case, so no second entry is written.
    if (_bUnknownCountry)
        return false;
    // Year 1 is a date never set (or one that did not read); a work ends after it began, and
    // began by the game's date.
    if (_startDate.GetYear() < 2 || _endDate < _startDate || GetGameDate() < _startDate)
    {
        // Equal start and end dates pass, and so does an end before today: such work is overdue,
        // not unsound. A start on the 10th with an end on the 5th of the same month ends up here.
        LogSaveEntrySkipped(reader, CString("a work in progress from ") + _startDate.ToString() + " to " +
                                        _endDate.ToString());
        return false;
    }
    return true;
}

bool CConstruction::IsSoundInLoadedGame() const { return true; }

void CConstruction::PostRead()
{
    _bJustLoaded = true;
    // Passing its own two dates changes neither; the call is made for the duration and progress,
    // which the save lacks.
    SetDates(_startDate, _endDate);
}

bool CConstruction::IsMilitary() const
{
    return false;
}

bool CConstruction::IsBuilding() const
{
    return false;
}

void CConstruction::SetDates(const CDate& start, const CDate& end)
{
    _startDate = start;
    _endDate = end;
    // The end day itself is not counted: from the 1st to the 31st of one month gives 30.
    _iDuration = static_cast<std::int32_t>(end.GetTotalDays() - start.GetTotalDays());
    const CGameState* pState = PeekGameState();
    // With no game running the start date stands in for today, which gives 0 percent for any
    // positive duration.
    UpdateProgress(pState != nullptr ? pState->GetDate() : start);
}

void CConstruction::UpdateProgress(const CDate& date)
{
    // A construction without duration is done from its first day.
    if (_iDuration <= 0)
    {
        _iProgress = 100;
        return;
    }
    const double fElapsed = static_cast<double>(date.GetTotalDays() - _startDate.GetTotalDays());
    // The fraction is cut off, not rounded: 30 days of 90 give 33. There is no cap, so a date past
    // the end gives more than 100, and one before the start can go negative.
    _iProgress = static_cast<std::int32_t>(fElapsed / static_cast<double>(_iDuration) * 100.0);
    // The map is told only once the construction stands in a province; dates set before that
    // change just the numbers.
    if (_pProvince != nullptr)
        GetCurrentGraphicalMap().UpdateConstructionGraphics(*this);
}

void CConstruction::PostLoad() {}

CString CConstruction::GetModelName() const { return CString(); }

void CConstruction::OnSelected(CSelection& selection)
{
    selection.TakeOut(this);
}

CString CConstruction::GetLocalizedEndDate() const
{
    return _endDate.ToLocalizedString();
}

void CConstruction::ReadDate(CPersistentReader& reader, CDate& date) { reader.ReadDate(date); }

void CConstruction::SendMessage(const char* pType, const CList<CMessageValue>& values, const CCountryTag& actor,
                                CProvince* pProvince)
{
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    // The template argument is spelled out because two null pointers give the compiler nothing to
    // deduce the receiver's type from.
    pTypes->Dispatch<CMessageTypeDatabase>(CMessage(pTypes->Find(pType), values, actor, pProvince, CCountryTag(), CString(), CId()),
                                           nullptr, nullptr);
}

bool CConstruction::IsLocalPlayer(const CCountryTag& tag)
{
    const CGameState* pState = PeekGameState();
    // The country test has to stay: without it the null tag would match a game whose player tag is
    // null too.
    return pState != nullptr && tag.NamesCountry() && pState->GetPlayerTag().GetIndex() == tag.GetIndex();
}

CString CConstruction::Format(const CText& text)
{
    return text.GetString(GetQevSettings().GetLanguage());
}

std::vector<CProvince*> CConstruction::GetAdjacentProvinces(const CProvince& province)
{
    std::vector<CProvince*> apProvinces;
    const CProvinceTemplate* pTemplate = province.GetTemplate();
    if (pTemplate == nullptr)
        return apProvinces;
    for (std::int32_t i = 0; i < pTemplate->GetAdjacencyCount(); ++i)
    {
        // Neighbour ids that name no province are left out, so the result may be shorter than the
        // adjacency count. A neighbour with two entries appears twice.
        if (CProvince* pNeighbour = CProvince::FindProvince(pTemplate->GetNeighbour(i)))
            apProvinces.push_back(pNeighbour);
    }
    return apProvinces;
}
