/*
 * Keeps the world of one running game together and turns it into save statements and back.
 * SetProvinces and SetCountries fill the two lists that nearly everything else looks things up in,
 * so they have to run before a save is read. WriteMembers puts out the top-level statements; on
 * loading, HandleToken takes them one at a time and hands keys that are no fixed keyword to
 * ReadOtherKey. The random generator itself lives outside the class: one seed and count pair is
 * recorded here for comparison, and another, read from a save, waits until RestoreSavedRandomState
 * applies it. Reset takes a game apart in an order set by who points at whom.
 */
#include "gamestate/gamestatebase.h"

#include "country/country.h"
#include "country/mercenarypool.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "foundation/idregistry.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/token.h"
#include "ai/aiplayer.h"
#include "gamestate/gameidler.h"
#include "gamestate/personids.h"
#include "gamestate/savevalue.h"
#include "history/historydatabase.h"
#include "military/war.h"
#include "province/province.h"
#include "province/provincegroup.h"
#include "session/session.h"
#include "shell/qevsettings.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace
{
    // The run-time id types from 4712 on that the id system knows.
    constexpr int _RUNTIME_ID_TYPE_COUNT_ = 4711;

    CCountryTag FindCountryTag(const CString& sText)
    {
        // Without a database the result is a default tag. The callers here test NamesCountry
        // before they use a tag, so an unknown text and an absent database end the same way.
        CCountryDatabase* pDatabase = PeekCountryDatabase();
        return pDatabase != nullptr ? pDatabase->FindTag(sText) : CCountryTag();
    }

    // The synchronised generator's pair as the setrandom command carries it; the count is
    // written with its 32 bits as a signed number, as the daily tick carries it.
    class CSavedRandom : public CPersistent
    {
    public:
        CSavedRandom(std::int32_t iSeed, std::uint32_t iCount) : _iSeed(iSeed), _iCount(static_cast<std::int32_t>(iCount)) {}

        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteInt(_KEYWORD_SEED_, _iSeed);
            writer.WriteInt(_KEYWORD_COUNT_, _iCount);
        }

        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            switch (iKey)
            {
            // Each flag takes the result of the latest read of its key, so a value that cannot be
            // read leaves the pair incomplete even though the member still holds a number.
            case _KEYWORD_SEED_: _bSeed = reader.ReadInt(_iSeed); break;
            case _KEYWORD_COUNT_: _bCount = reader.ReadInt(_iCount); break;
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }

        bool IsWhole() const { return _bSeed && _bCount; }
        std::int32_t GetSeed() const { return _iSeed; }
        // Turns the constructor's cast back: a count of 4294967295 is written as -1 and read as
        // -1, and it leaves here as 4294967295 again.
        std::uint32_t GetCount() const { return static_cast<std::uint32_t>(_iCount); }

    private:
        std::int32_t _iSeed;
        std::int32_t _iCount;
        bool _bSeed = false;
        bool _bCount = false;
    };
}

CGameStateBase::CGameStateBase()
    : _bPlayersChanged(false),
      _fClock(0.0f),
      _pScreen(nullptr),
      _iSpeed(0),
      _iDifficulty(CQevSettings::_DIFFICULTY_NORMAL_),
      _iRandomCallCount(0),
      _iRandomSeed(0)
{
}

CGameStateBase::~CGameStateBase() = default;

void CGameStateBase::SetProvinces(const std::vector<CProvince*>& apProvinces)
{
    _apProvinces = apProvinces;
    CProvince::MoveTemplateStamp();
    // Emptied before the loop, so that the flags added below come from the new list alone and no
    // province of an earlier list stays a member.
    _empire.Reset();
    for (CProvince* pProvince : _apProvinces)
    {
        if (pProvince == nullptr)
            continue;
        // The screen may still be null at this point. SetScreen walks the provinces again, so they
        // get their listener whichever of the two calls comes first.
        pProvince->SetListener(_pScreen);
        if (pProvince->IsInEmpire())
            _empire.AddProvince(pProvince->GetId());
    }
}

void CGameStateBase::SetCountries(const std::vector<CCountry*>& apCountries)
{
    _apCountries = apCountries;
    // Builds a new table of exactly one entry per country, which is what lets GetController and
    // SetController index it by tag. Earlier local or remote entries are lost; the player tag and
    // the players-changed flag are not touched, and OnControllerChanged is not called.
    _aiControllers.assign(_apCountries.size(), _CONTROLLER_COMPUTER_);
}

void CGameStateBase::SwapCountries(int iFirst, int iSecond)
{
    // Just the two list entries change places; the tags stored inside the country objects are not
    // altered here. Both indices must lie within the list, as nothing checks them.
    std::swap(_apCountries[static_cast<std::size_t>(iFirst)], _apCountries[static_cast<std::size_t>(iSecond)]);
}

void CGameStateBase::Reset()
{
    ++_iResetCount;
    _aTagMoves.clear();
    _fClock = 0.0f;
    _iSpeed = 0;
    // A King shut down lets go of the country's units: the players go while those still exist.
    DiscardComputerPlayers();
    // The provinces' histories own the waiting advisors: the pool lets go of them first.
    _advisorPool.Clear();
    // The offers name provinces of the game that ends.
    GetMercenaryPool().Clear();
    // A game torn down leaves no province groups behind.
    ClearProvinceGroups();
    for (int i = 0; i < GetProvinceCount(); ++i)
        GetProvince(i)->Reset();
    // Every unit before any country's history, which owns the rulers and their leaders: a
    // union's ruler may lead an army of the junior country, which comes later.
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
            pCountry->DeleteUnits();
    }
    for (int i = 0; i < GetCountryCount(); ++i)
    {
        if (CCountry* pCountry = GetCountry(i))
            pCountry->Reset();
    }
    _cotManager.Reset();
    _diplomacy.Reset();
    _combatManager.Reset();
    _papacy.Reset();
    _pendingEvents.Clear();
    _proposals.Clear();
    _pendingLoans.Clear();
    // Has to follow the diplomacy reset above: DeleteWars relies on the relation records being
    // gone and does not unlink a war from its sides.
    DeleteWars(_activeWars);
    DeleteWars(_previousWars);
    if (CReligionDatabase* pReligions = GetReligionDatabase())
    {
        // The religions belong to a database outside this object, so what a game changed in them,
        // such as defenders and enabled faiths, would carry over into the next game if it were not
        // reset here.
        for (CReligion* pReligion : pReligions->GetReligions())
            pReligion->ResetForGame();
    }
    _empire.Reset();
    _incomeStatistics.Clear();
    _nationSizeStatistics.Clear();
    _inflationStatistics.Clear();
    // With the flag down, RestoreSavedRandomState does nothing until another save supplies a whole
    // pair.
    _bSavedRandom = false;
    _recordedDigest.reset();
    _iSavedRandomSeed = 0;
    _iSavedRandomCount = 0;
}

void CGameStateBase::RemoveActiveWar(CWar* pWar)
{
    // A war that is not in the active list leaves the list as it is.
    if (CList<CWar*>::CNode* pNode = _activeWars.Find(pWar))
        _activeWars.Remove(pNode);
}

void CGameStateBase::DiscardComputerPlayer(CAIPlayer* pPlayer)
{
    // The list and the queue both hold plain pointers, so the player leaves both before it is
    // deleted; otherwise the daily queue could hand out a pointer to freed memory.
    std::erase(_apComputerPlayers, pPlayer);
    // Loops because Find yields one node at a time and the queue may hold the same player more
    // than once.
    while (CList<CAIPlayer*>::CNode* pNode = _computerPlayerQueue.Find(pPlayer))
        _computerPlayerQueue.Remove(pNode);
    if (CCountry* pCountry = PeekCountry(pPlayer->GetTag()))
    {
        // The country may have been given another player in the meantime. Its pointer is cleared
        // when it still names the one being deleted, so a successor stays in place.
        if (pCountry->GetAI() == pPlayer)
            pCountry->SetAI(nullptr);
    }
    delete pPlayer;
}

void CGameStateBase::DiscardComputerPlayers()
{
    // Emptying the queue first spares each call below a search through it.
    _computerPlayerQueue.Clear();
    // Ends because DiscardComputerPlayer erases the entry it is given, so the list shrinks on
    // every pass.
    while (!_apComputerPlayers.empty())
        DiscardComputerPlayer(_apComputerPlayers.back());
    _bAIStarted = false;
    _bKingsStarted = false;
}

CAIPlayer* CGameStateBase::ReplaceComputerPlayer(std::size_t iIndex, CAIPlayer* pPlayer)
{
    // The index must be below the size of the list. Just this slot changes: queue entries and the
    // country's own pointer to the old player stay as they were, which matters to a caller that
    // goes on to delete it.
    CAIPlayer* pOld = _apComputerPlayers[iIndex];
    _apComputerPlayers[iIndex] = pPlayer;
    return pOld;
}

void CGameStateBase::DeleteWars(CList<CWar*>& wars)
{
    CHistoryDatabase* pHistory = PeekHistoryDatabase();
    for (CWar* pWar : wars)
    {
        // The history may still list a war it read; it must not delete it again.
        if (pHistory != nullptr)
            pHistory->RemoveWar(pWar);
        // Not taken off its sides one by one (the relation records are reset by now, and
        // each removal would report the missing links): the war clears what still points
        // to it.
        delete pWar;
    }
    // The nodes still hold pointers to the wars deleted in the loop, so they go at once.
    wars.Clear();
}

CProvince* CGameStateBase::GetCapitalProvince(const CCountryTag& tag) const
{
    // Index 0 stands for no country here. The range tests come before GetCountry because that call
    // does not check its index.
    if (tag.GetIndex() <= 0 || tag.GetIndex() >= GetCountryCount() || GetCountry(tag.GetIndex()) == nullptr)
        return nullptr;
    const int iCapital = GetCountry(tag.GetIndex())->GetCapital();
    // A capital of 0 counts as none. With 100 provinces the ids run from 0 to 99, so a capital of
    // 99 is found and one of 100 gives null.
    return iCapital > 0 && iCapital < GetProvinceCount() ? GetProvince(iCapital) : nullptr;
}

bool CGameStateBase::IsWarNameUsed(const CString& sName) const
{
    for (const CWar* pWar : _activeWars)
    {
        if (pWar->GetName() == sName)
            return true;
    }
    // Ended wars count as well, so a name stays taken after its war has moved out of the active
    // list.
    for (const CWar* pWar : _previousWars)
    {
        if (pWar->GetName() == sName)
            return true;
    }
    return false;
}

int CGameStateBase::GetController(const CCountryTag& tag) const
{
    // No range check: the tag's index must lie within the table that SetCountries sized.
    return _aiControllers[static_cast<std::size_t>(tag.GetIndex())];
}

void CGameStateBase::SetController(const CCountryTag& tag, int iValue)
{
    _aiControllers[static_cast<std::size_t>(tag.GetIndex())] = iValue;
    // Other values leave the player tag alone, even when the country it names is the one being
    // changed. ReleaseControllers therefore clears the tag itself.
    if (iValue == _CONTROLLER_LOCAL_)
        _playerTag = tag;
    _bPlayersChanged = true;
    // Called last, so an override already sees the new table entry and player tag.
    OnControllerChanged(tag);
}

bool CGameStateBase::IsComputerControlled(const CCountryTag& tag) const
{
    return GetController(tag) == _CONTROLLER_COMPUTER_;
}

void CGameStateBase::SetSpeed(int iSpeed)
{
    // Examples: 7 becomes 4, -2 becomes 0 and 3 stays 3.
    _iSpeed = iSpeed > 4 ? 4 : (iSpeed < 0 ? 0 : iSpeed);
}

void CGameStateBase::SetDifficulty(int iDifficulty)
{
    _iDifficulty = iDifficulty > CQevSettings::_DIFFICULTY_VERY_HARD_
                       ? CQevSettings::_DIFFICULTY_VERY_HARD_
                       : (iDifficulty < CQevSettings::_DIFFICULTY_VERY_EASY_ ? CQevSettings::_DIFFICULTY_VERY_EASY_
                                                                            : iDifficulty);
}

void CGameStateBase::RecordRandomState()
{
    // The leading :: matters: the class has members of the same names that return the recorded
    // values, and without it the record would be copied onto itself.
    _iRandomCallCount = static_cast<std::int32_t>(::GetRandomCallCount());
    _iRandomSeed = ::GetRandomSeed();
}

void CGameStateBase::SetRandomState(std::int32_t iSeed, std::uint32_t iCount)
{
    ::SetRandomSeed(iSeed);
    ::SetRandomCallCount(iCount);
    // Needs both seed and count in place, as it brings the generator to where that many draws
    // leave it. Recording follows, so that the recorded pair is the one just set.
    ReplayRandom();
    RecordRandomState();
}

void CGameStateBase::RestoreSavedRandomState()
{
    // Without a saved pair the generator stays as it is. The flag is not lowered here, so a second
    // call puts the generator back to the same point.
    if (_bSavedRandom)
        SetRandomState(_iSavedRandomSeed, _iSavedRandomCount);
}

void CGameStateBase::UpdateCountryStatistics()
{
    for (CCountry* pCountry : _apCountries)
    {
        if (pCountry != nullptr)
            pCountry->UpdateStatistics();
    }
}

void CGameStateBase::AddPlayer(const CPlayerRecord& record)
{
    // Duplicates are not looked for. If two records share a machine id, the look-ups and
    // RemovePlayer find the one added first.
    _players.AddTail(record);
    _bPlayersChanged = true;
}

void CGameStateBase::RemovePlayer(const CPlayerRecord& record)
{
    CList<CPlayerRecord>::CNode* pNode = _players.FindIf(
        [&record](const CPlayerRecord& other) { return other.GetMachineId() == record.GetMachineId(); });
    if (pNode != nullptr)
        _players.Remove(pNode);
    // Raised even when no record matched, so a caller may see a change that altered nothing.
    _bPlayersChanged = true;
}

const CPlayerRecord& CGameStateBase::FindPlayer(std::int32_t iMachineId) const
{
    for (const CPlayerRecord& record : _players)
    {
        // The reference points into the list itself, so it must not be kept beyond the removal of
        // that record.
        if (record.GetMachineId() == iMachineId)
            return record;
    }
    return _nullPlayer;
}

CPlayerRecord* CGameStateBase::FindPlayerToChange(std::int32_t iMachineId)
{
    for (CPlayerRecord& record : _players)
    {
        if (record.GetMachineId() == iMachineId)
        {
            // Raised before the caller has changed anything, since nothing here learns of the
            // change afterwards. A failed look-up does not raise it.
            _bPlayersChanged = true;
            return &record;
        }
    }
    return nullptr;
}

const CPlayerRecord& CGameStateBase::FindLocalPlayer() const
{
    CSession* pSession = _pScreen != nullptr ? _pScreen->GetSession() : nullptr;
    // No screen or no session means that there is no machine id to look for, so the answer is the
    // null record.
    if (pSession == nullptr)
        return _nullPlayer;
    return FindPlayer(static_cast<std::int32_t>(pSession->GetMachineId()));
}

void CGameStateBase::ClearPlayers()
{
    _players.Clear();
}

void CGameStateBase::ClearPlayerCountries()
{
    for (CPlayerRecord& record : _players)
        record.SetTag(CCountryTag());
    _bPlayersChanged = true;
}

void CGameStateBase::ReleaseControllers()
{
    for (int i = 0; i < GetCountryCount(); ++i)
        if (const CCountry* pCountry = GetCountry(i))
            SetController(pCountry->GetTag(), _CONTROLLER_COMPUTER_);
    // Cleared separately because SetController with the computer value does not touch the player
    // tag.
    _playerTag = CCountryTag();
    ClearPlayerCountries();
}

void CGameStateBase::RecordTagMove(const CCountryTag& from, const CCountryTag& to)
{
    // Each is followed at once by one command; a few cover the changes of one day.
    constexpr std::size_t KEPT_MOVES = 16;
    _aTagMoves.emplace_back(from.GetIndex(), to.GetIndex());
    // The new move is added first, so the list briefly holds 17 entries and then drops the oldest,
    // at the front.
    if (_aTagMoves.size() > KEPT_MOVES)
        _aTagMoves.erase(_aTagMoves.begin());
}

bool CGameStateBase::IsTagMove(const CCountryTag& from, const CCountryTag& to) const
{
    // Compares whole single moves and does not chain them: after 5 to 9 and 9 to 12, asking for 5
    // to 12 gives false.
    return std::find(_aTagMoves.begin(), _aTagMoves.end(), std::make_pair(from.GetIndex(), to.GetIndex())) !=
           _aTagMoves.end();
}

bool CGameStateBase::ConsumePlayersChanged()
{
    const bool bChanged = _bPlayersChanged;
    // Reading lowers the flag, so a change is reported to one caller; a second one asking right
    // afterwards gets false.
    _bPlayersChanged = false;
    return bChanged;
}

void CGameStateBase::SetScreen(CGameIdler* pScreen)
{
    _pScreen = pScreen;
    for (CCountry* pCountry : _apCountries)
    {
        if (pCountry != nullptr)
            pCountry->SetIdler(pScreen);
    }
    // The provinces tell the screen what it shows of them.
    for (CProvince* pProvince : _apProvinces)
    {
        if (pProvince != nullptr)
            pProvince->SetListener(pScreen);
    }
}

void CGameStateBase::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_DATE_, _date.ToString());
    writer.WriteString(_KEYWORD_PLAYER_, _playerTag.GetText());
    writer.WriteInt(_KEYWORD_MONARCH_, CPersonIds::GetMonarch());
    writer.WriteInt(_KEYWORD_CARDINAL_, CPersonIds::GetCardinal());
    writer.WriteInt(_KEYWORD_LEADER_, CPersonIds::GetLeader());
    writer.WriteInt(_KEYWORD_ADVISOR_, CPersonIds::GetAdvisor());
    writer.WriteInt(_KEYWORD_REBEL_, CPersonIds::GetRebel());
    std::vector<CId> aIds;
    // These highest ids go out one statement each, and on loading each sets its id counter, so
    // that new objects do not get an id the save already uses.
    CollectHighestIds(aIds, _RUNTIME_ID_TYPE_COUNT_);
    for (const CId& id : aIds)
        writer.WriteId(_KEYWORD_ID_, id);
    // Beside the counters, the generator as it stands now, draws since the last day included:
    // a loaded game must draw next what this one draws next.
    writer.WriteObject(_KEYWORD_SETRANDOM_, CSavedRandom(::GetRandomSeed(), ::GetRandomCallCount()));
    if (_empire.HasEmperor())
        writer.WriteString(_KEYWORD_EMPEROR_, _empire.GetEmperor().GetText());
    if (CReligionDatabase* pReligions = GetReligionDatabase())
    {
        for (const CReligion* pReligion : pReligions->GetReligions())
        {
            // The religion's own keyword is the key here, so on loading this statement reaches
            // ReadOtherKey as a key that is no fixed one.
            if (pReligion->HasDefender())
                writer.WriteString(pReligion->GetKeyword(), pReligion->GetDefender());
            if (pReligion->HasEnableDate() && pReligion->IsEnabled())
                writer.WriteKeyword(_KEYWORD_ENABLE_, pReligion->GetKeyword());
        }
    }
    writer.WriteObject(_KEYWORD_PAPACY_, _papacy);
    writer.WriteObject(_KEYWORD_TRADE_, _cotManager);
    // Each province's object four ahead, what it points at three ahead, its history's kept
    // count two ahead and its kept bytes one ahead: each step reads only lines the step
    // before asked for.
    const std::size_t iProvinces = _apProvinces.size();
    for (std::size_t i = 0; i < iProvinces; ++i)
    {
        // The tests add to i instead of subtracting from the count because the type is unsigned:
        // with 2 provinces, 2 - 4 would wrap to a huge number and the index would run past the
        // end.
        if (i + 4 < iProvinces && _apProvinces[i + 4] != nullptr)
            _apProvinces[i + 4]->PrefetchWriteMembers();
        if (i + 3 < iProvinces && _apProvinces[i + 3] != nullptr)
            _apProvinces[i + 3]->PrefetchWriteLists();
        if (i + 2 < iProvinces && _apProvinces[i + 2] != nullptr)
            _apProvinces[i + 2]->PrefetchWriteHistory();
        if (i + 1 < iProvinces && _apProvinces[i + 1] != nullptr)
            _apProvinces[i + 1]->PrefetchWriteRecording();
        const CProvince* pProvince = _apProvinces[i];
        // Province 0 is left out, matching ReadOtherKey, which accepts province numbers from 1 up.
        if (pProvince == nullptr || pProvince->GetId() == 0)
            continue;
        writer.Indent();
        // The bare id is the key of the block; ReadOtherKey turns it back into a number to find
        // the province.
        writer.WriteToken(CToken(static_cast<std::int32_t>(pProvince->GetId())));
        writer.WriteTokenKind(_TOKEN_EQUALS_);
        pProvince->Write(writer);
    }
    // Starts at 1 because slot 0 stands for no country, as in GetCapitalProvince.
    for (int i = 1; i < GetCountryCount(); ++i)
    {
        if (const CCountry* pCountry = GetCountry(i))
        {
            const char* pLetters = pCountry->GetTag().GetLetters();
            writer.WriteNamedObject(pLetters, std::strlen(pLetters), *pCountry);
        }
    }
    writer.WriteObject(_KEYWORD_ACTIVE_ADVISORS_, _advisorPool);
    writer.WriteObject(_KEYWORD_DIPLOMACY_, _diplomacy);
    writer.WriteObject(_KEYWORD_COMBAT_, _combatManager);
    if (GetMercenaryPool().HasOffers())
        writer.WriteObject(_KEYWORD_MERCENARY_, GetMercenaryPool());
    // Each war gets a statement of its own under the same key. Reading adds each one to the tail
    // of its list, so the order survives a save and a load.
    for (const CWar* pWar : _activeWars)
        writer.WriteObject(_KEYWORD_ACTIVE_WAR_, *pWar);
    for (const CWar* pWar : _previousWars)
        writer.WriteObject(_KEYWORD_PREVIOUS_WAR_, *pWar);
    writer.WriteObject(_KEYWORD_INCOME_STATISTICS_, _incomeStatistics);
    writer.WriteObject(_KEYWORD_NATION_SIZE_STATISTICS_, _nationSizeStatistics);
    writer.WriteObject(_KEYWORD_INFLATION_STATISTICS_, _inflationStatistics);
    _pendingEvents.Write(writer, _KEYWORD_EVENT_);
    _proposals.Write(writer, _KEYWORD_DIPLOMATICACTIONCOMMAND_);
    _pendingLoans.Write(writer, _KEYWORD_LOAN_);
    writer.WriteString(_KEYWORD_DIFFICULTY_, DifficultyToText(_iDifficulty));
}

namespace
{
    // A person counter only grows from where the save left it; a negative one is skipped. One
    // so high that new people would run it past 32 bits is brought down to a value that leaves
    // room for CPersonIds::ROOM of them.
    bool ReadPersonCounter(CPersistentReader& reader, std::int32_t& iValue)
    {
        // On false the caller must not use iValue, which may hold the negative number just read.
        // On true it lies between 0 and HIGHEST_SAVED: a value one above that limit is logged,
        // lowered to it and still accepted.
        if (!reader.ReadInt(iValue))
            return false;
        if (iValue < 0)
        {
            LogSaveValueOutOfRange(reader, "skipped");
            return false;
        }
        if (iValue > CPersonIds::HIGHEST_SAVED)
        {
            LogSaveValueOutOfRange(reader, "clamped");
            iValue = CPersonIds::HIGHEST_SAVED;
        }
        return true;
    }
}

void CGameStateBase::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    // Shared by several cases and declared ahead of the switch, since C++ does not let a case
    // label jump past an initialised local. Cases with objects of their own use braces for the
    // same reason.
    std::int32_t iValue = 0;
    CString sText;
    switch (iKey)
    {
    case _KEYWORD_DATE_:
        if (reader.ReadString(sText))
        {
            // A text that is no date reads as year 0 ("0.0.0" among them).
            const CDate date(sText);
            if (date.GetYear() > 0)
                _date = date;
            else
                LogSaveValueOutOfRange(reader, "skipped");
        }
        break;
    case _KEYWORD_PLAYER_:
        // The player tag comes from the controllers.
        reader.SkipValue();
        break;
    case _KEYWORD_MONARCH_:
        if (ReadPersonCounter(reader, iValue))
            CPersonIds::SetMonarch(iValue);
        break;
    case _KEYWORD_CARDINAL_:
        if (ReadPersonCounter(reader, iValue))
            CPersonIds::SetCardinal(iValue);
        break;
    case _KEYWORD_LEADER_:
        if (ReadPersonCounter(reader, iValue))
            CPersonIds::SetLeader(iValue);
        break;
    case _KEYWORD_ADVISOR_:
        if (ReadPersonCounter(reader, iValue))
            CPersonIds::SetAdvisor(iValue);
        break;
    case _KEYWORD_REBEL_:
        if (ReadPersonCounter(reader, iValue))
            CPersonIds::SetRebel(iValue);
        break;
    case _KEYWORD_ID_:
    {
        CId id;
        if (reader.ReadId(id))
        {
            // An id counter only grows: a negative one would hand out ids already taken.
            if (id.GetNumber() <= 2147483647u)
                SetIdCounterFrom(id);
            else
                LogSaveValueOutOfRange(reader, "skipped");
        }
        break;
    }
    case _KEYWORD_EMPEROR_:
        if (reader.ReadString(sText))
        {
            const CCountryTag tag = FindCountryTag(sText);
            if (tag.NamesCountry())
                _empire.SetEmperor(tag, false);
        }
        break;
    case _KEYWORD_ENABLE_:
        if (reader.ReadString(sText))
        {
            CReligionDatabase* pReligions = GetReligionDatabase();
            // Whatever the save enabled, the null religion included: a save read and written
            // again must give the same lines.
            CReligion* pReligion = pReligions != nullptr ? pReligions->Find(sText) : nullptr;
            if (pReligion != nullptr)
                pReligion->Enable();
        }
        break;
    case _KEYWORD_PAPACY_: reader.ReadObject(_papacy); break;
    case _KEYWORD_TRADE_: reader.ReadObject(_cotManager); break;
    case _KEYWORD_ACTIVE_ADVISORS_: reader.ReadObject(_advisorPool); break;
    case _KEYWORD_DIPLOMACY_: reader.ReadObject(_diplomacy); break;
    case _KEYWORD_COMBAT_: reader.ReadObject(_combatManager); break;
    case _KEYWORD_MERCENARY_:
        // A value that does not open a block is skipped, so the mercenary pool is not asked to
        // read it.
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
            reader.ReadObject(GetMercenaryPool());
        else
            reader.SkipValue();
        break;
    case _KEYWORD_INCOME_STATISTICS_: reader.ReadObject(_incomeStatistics); break;
    case _KEYWORD_NATION_SIZE_STATISTICS_: reader.ReadObject(_nationSizeStatistics); break;
    case _KEYWORD_INFLATION_STATISTICS_: reader.ReadObject(_inflationStatistics); break;
    case _KEYWORD_EVENT_: _pendingEvents.ReadFiring(reader); break;
    case _KEYWORD_DIPLOMATICACTIONCOMMAND_: _proposals.ReadProposal(reader); break;
    case _KEYWORD_LOAN_: _pendingLoans.ReadLoan(reader); break;
    case _KEYWORD_DIFFICULTY_:
        // A text that names no level leaves the value as it was.
        if (reader.ReadString(sText) && DifficultyFromText(sText) >= 0)
            _iDifficulty = DifficultyFromText(sText);
        break;
    case _KEYWORD_SETRANDOM_:
        if (reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
        {
            CSavedRandom saved(0, 0);
            reader.ReadObject(saved);
            // Half a pair would put the generator nowhere the saved game stood.
            _bSavedRandom = saved.IsWhole();
            if (_bSavedRandom)
            {
                // The pair is just kept here; the running generator is not moved until
                // RestoreSavedRandomState is called.
                _iSavedRandomSeed = saved.GetSeed();
                _iSavedRandomCount = saved.GetCount();
            }
            else
                LogSaveEntrySkipped(reader, "setrandom without both seed and count");
        }
        else
            reader.SkipValue();
        break;
    case _KEYWORD_ACTIVE_WAR_:
    case _KEYWORD_PREVIOUS_WAR_:
    {
        // The list it is added to owns the war from then on, and DeleteWars frees it at the next
        // Reset.
        CWar* pWar = new CWar();
        reader.ReadObject(*pWar);
        (iKey == _KEYWORD_ACTIVE_WAR_ ? _activeWars : _previousWars).AddTail(pWar);
        break;
    }
    default: ReadOtherKey(reader); break;
    }
}

void CGameStateBase::ReadOtherKey(CPersistentReader& reader)
{
    const CString sKey = reader.GetKey().GetText();
    const int iProvince = sKey.ToInt();
    // Numbers are tried first: with 100 provinces the key 12 means province 12, while 0 and 100
    // fall through to the country and religion look-ups.
    if (iProvince > 0 && iProvince < GetProvinceCount())
    {
        reader.ReadObject(*GetProvince(iProvince));
        return;
    }
    const CCountryTag tag = FindCountryTag(sKey);
    if (tag.NamesCountry())
    {
        // The tag database may know more tags than the game has countries, so the index is checked
        // before the unchecked GetCountry. A tag without a country object falls through to the
        // religions.
        CCountry* pCountry = tag.GetIndex() < GetCountryCount() ? GetCountry(tag.GetIndex()) : nullptr;
        if (pCountry != nullptr)
        {
            reader.ReadObject(*pCountry);
            return;
        }
    }
    CReligionDatabase* pReligions = GetReligionDatabase();
    CReligion* pReligion = pReligions != nullptr ? pReligions->Find(sKey) : nullptr;
    if (pReligion != nullptr && pReligion->IsValid())
    {
        CString sDefender;
        if (reader.ReadString(sDefender))
        {
            const CCountryTag defender = FindCountryTag(sDefender);
            if (defender.NamesCountry())
                pReligion->SetDefender(defender.GetText(), defender.GetIndex());
        }
        // Returns even when the text names no country: the value has been read by then, and going
        // on to SkipValue would try to skip it a second time.
        return;
    }
    // A key that names nothing: its value, a whole block included, is skipped, so a block
    // cannot pass its statements off as top-level ones.
    reader.SkipValue();
}
