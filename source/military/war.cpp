/*
 * Keeps the two sides of a war and its history, and holds the countries' relation records in step
 * with them. Joining and leaving, whether by tag, by text or from a save, go through Add and
 * Remove, which change the side's list, the allies' war flags, the history if asked, and the links
 * between enemies. The order of a list matters: its head is the country a take-over replaces.
 * HandleToken adds members under _bReading, so that dates of last war stay as saved, and PostRead
 * lists the battles of a loaded game. WriteMembers writes the members back, from recorded bytes
 * when nothing has changed.
 */
#include "military/war.h"

#include <ostream>

#include "country/country.h"
#include "country/datestatement.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/gamelogchannel.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameeventlisteners.h"
#include "gamestate/gamestate.h"
#include "gamestate/message.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/messagevalue.h"
#include "gamestate/savevalue.h"
#include "history/battleresult.h"
#include "history/warhistory.h"

namespace
{
    // The months a war runs before GetYearsWorn counts anything: ten years.
    constexpr int UNWORN_MONTHS = 120;

    // Countries are matched by index, not by text. The node itself is returned so that Remove can
    // take it out of the list; null means the country is not on the side.
    CList<CCountryTag>::CNode* FindIndex(const CList<CCountryTag>& side, int iIndex)
    {
        return side.FindIf([iIndex](const CCountryTag& tag) { return tag.GetIndex() == iIndex; });
    }

    // Counts from 0 and matches by text: in a side of A, B, C the answer for B is 1, which is the
    // position InsertAt takes to put it back. Absent gives -1.
    int PositionOf(const CList<CCountryTag>& side, const CString& sTag)
    {
        int iPosition = 0;
        for (const CCountryTag& tag : side)
        {
            if (tag.GetText() == sTag)
                return iPosition;
            ++iPosition;
        }
        return -1;
    }

    std::vector<CString> TextsOf(const CList<CCountryTag>& side)
    {
        std::vector<CString> asTexts;
        for (const CCountryTag& tag : side)
            asTexts.push_back(tag.GetText());
        return asTexts;
    }

    CCountry* CountryOf(const CCountryTag& tag)
    {
        return PeekCountry(tag);
    }

    // One direction only: the record that "from" keeps about "to". The opposite record is a
    // separate one, so code that changes a pair has to ask twice. Null when the country is not
    // found.
    CRelation* RelationOf(const CCountryTag& from, const CCountryTag& to)
    {
        CCountry* pCountry = CountryOf(from);
        return pCountry != nullptr ? pCountry->GetRelation(to.GetIndex()) : nullptr;
    }

    // Null covers both a missing record and a record without a war.
    CWar* WarOf(const CCountryTag& from, const CCountryTag& to)
    {
        const CRelation* pRelation = RelationOf(from, to);
        return pRelation != nullptr ? pRelation->GetWar() : nullptr;
    }

    // Used for countries on the same side; enemies are tied by the record's war link instead.
    // Either record may be missing, and the other is still set.
    void SetWarFlags(const CCountryTag& first, const CCountryTag& second, bool bFlag)
    {
        if (CRelation* pRelation = RelationOf(first, second))
            pRelation->SetWarFlag(bFlag);
        if (CRelation* pRelation = RelationOf(second, first))
            pRelation->SetWarFlag(bFlag);
    }

    // The stamp is refused while a save is read, since the dates of last war come with the save.
    void UpdateWarStates(const CCountryTag& first, const CCountryTag& second, bool bStampLastWar)
    {
        if (CCountry* pCountry = CountryOf(first))
            pCountry->UpdateWarState(bStampLastWar);
        if (CCountry* pCountry = CountryOf(second))
            pCountry->UpdateWarState(bStampLastWar);
    }

    // Every battle entry of the history, blocks and undated entries alike, in history order.
    template <typename TFunction>
    void ForEachBattle(const CHistoryBlock& root, TFunction f)
    {
        // The type is tested before the cast, and the battle after it, as a record may hold none;
        // f never receives null.
        auto visit = [&f](const CHistoryBlock* pEntry) {
            if (pEntry->GetType() != _KEYWORD_BATTLE_)
                return;
            if (const CWarHistoryRecord* pRecord = dynamic_cast<const CWarHistoryRecord*>(pEntry))
            {
                if (pRecord->GetBattle() != nullptr)
                    f(pRecord->GetBattle());
            }
        };
        // Two levels are enough for what AddHistoryEntry builds: an entry inside a dated block
        // below the root. A battle directly below the root is met as well, but nothing deeper is.
        for (CHistoryBlock* pChild : root.GetChildren())
        {
            visit(pChild);
            for (CHistoryBlock* pEntry : pChild->GetChildren())
                visit(pEntry);
        }
    }
}

CWar::CWar() : CWarHistoryTarget(nullptr) {}

CWar::CWar(CWarHistoryBlock* pGlobalRoot) : CWarHistoryTarget(pGlobalRoot) {}

CWar::~CWar()
{
    // No relation record may keep a war that is gone.
    for (const CCountryTag& attacker : _attackers)
    {
        for (const CCountryTag& defender : _defenders)
        {
            // Both directions are tested apart, because one record may point here while the other
            // points to a different war; a link to another war is left alone.
            if (CRelation* pRelation = RelationOf(attacker, defender); pRelation != nullptr && pRelation->GetWar() == this)
                pRelation->SetWar(nullptr);
            if (CRelation* pRelation = RelationOf(defender, attacker); pRelation != nullptr && pRelation->GetWar() == this)
                pRelation->SetWar(nullptr);
        }
    }
}

// Everything the members' bytes are made from: the texts, the tags, the date, and the
// history's change count (which moves at every change below the root, as its own kept bytes
// rely on). While all of it stands, the bytes written last are the bytes a write gives now.
struct CWar::SWriteCache
{
    CString sName;
    std::vector<CCountryTag> aAttackers;
    std::vector<CCountryTag> aDefenders;
    CCountryTag successionTarget;
    CDate lastActionDate;
    std::uint64_t iHistoryCount = 0;
    bool bWritten = false;      // the members above were written once
    bool bRecorded = false;     // the recording holds their bytes
    CPersistentRecording recording;

    // Order counts, not just membership: the sides are written head first, so A, B and B, A give
    // different bytes.
    static bool SameSide(const std::vector<CCountryTag>& aKept, const CList<CCountryTag>& side)
    {
        if (aKept.size() != static_cast<std::size_t>(side.GetCount()))
            return false;
        std::size_t i = 0;
        for (const CCountryTag& tag : side)
        {
            if (!(aKept[i++] == tag))
                return false;
        }
        return true;
    }

    static void KeepSide(std::vector<CCountryTag>& aKept, const CList<CCountryTag>& side)
    {
        aKept.clear();
        for (const CCountryTag& tag : side)
            aKept.push_back(tag);
    }
};

// An unchanged war reaches replay in three writes: the first writes and remembers the values, the
// second finds them equal and records, the third replays. Any difference drops the recording and
// starts over from the first step.
void CWar::WriteMembers(CPersistentWriter& writer) const
{
    // These writers go round the cache and leave it as it was, so a recording made earlier can
    // still serve a later binary write.
    if (!writer.IsBinary() || writer.IsRecording() || writer.IsAfresh())
    {
        WriteMembersAfresh(writer);
        return;
    }
    if (_pWriteCache == nullptr)
        _pWriteCache = std::make_unique<SWriteCache>();
    SWriteCache& cache = *_pWriteCache;
    const CString sName = GetName();
    const CWarHistoryBlock& history = GetHistory();
    // Taken before the write, so that it can be compared with the count afterwards.
    const std::uint64_t iHistoryCount = history.GetChangeCount();
    const bool bSame = cache.bWritten && cache.sName == sName && SWriteCache::SameSide(cache.aAttackers, _attackers)
                       && SWriteCache::SameSide(cache.aDefenders, _defenders) && cache.successionTarget == _successionTarget
                       && cache.lastActionDate == _lastActionDate && cache.iHistoryCount == iHistoryCount;
    if (bSame && cache.bRecorded)
    {
        writer.Replay(cache.recording);
        return;
    }
    if (!bSame)
    {
        // A war that changes between writes (a running one) is written as it is, its history
        // from the root's own kept bytes; one that stood since the last write is recorded.
        cache.bRecorded = false;
        WriteMembersAfresh(writer);
    }
    else
    {
        writer.BeginRecording(cache.recording, false);
        WriteMembersAfresh(writer);
        cache.bRecorded = writer.EndRecording();
    }
    cache.sName = sName;
    SWriteCache::KeepSide(cache.aAttackers, _attackers);
    SWriteCache::KeepSide(cache.aDefenders, _defenders);
    cache.successionTarget = _successionTarget;
    cache.lastActionDate = _lastActionDate;
    // A write that moved the count (none should) leaves nothing to replay.
    cache.iHistoryCount = iHistoryCount;
    // Clearing bWritten makes the next comparison fail whatever the members are, so the next write
    // is made afresh.
    cache.bWritten = history.GetChangeCount() == iHistoryCount;
    cache.bRecorded = cache.bRecorded && cache.bWritten;
}

// The one place that lays out the members; recorded bytes come from here too. A member added here
// must also be compared and kept in SWriteCache, or a replay would give its old value.
void CWar::WriteMembersAfresh(CPersistentWriter& writer) const
{
    writer.WriteString(_KEYWORD_NAME_, GetName());
    const CWarHistoryBlock& history = GetHistory();
    if (history.HasChildren())
        writer.WriteObject(_KEYWORD_HISTORY_, history);
    // Written from the head on. HandleToken adds each country at the tail, so the side comes back
    // in the same order.
    for (const CCountryTag& tag : _attackers)
        writer.WriteString(_KEYWORD_ATTACKER_, tag.GetText());
    for (const CCountryTag& tag : _defenders)
        writer.WriteString(_KEYWORD_DEFENDER_, tag.GetText());
    if (IsSuccessionWar())
        writer.WriteString(_KEYWORD_SUCCESSION_, _successionTarget.GetText());
    const SDateText action = GetDateText(_lastActionDate);
    writer.WriteString(_KEYWORD_ACTION_, action._pText, action._iLength);
}

void CWar::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_NAME_:
    {
        CString sName;
        if (reader.ReadString(sName))
        {
            // The game names a war after two countries; a name far past that is no war's, and
            // every message and window would carry it.
            if (sName.Length() > MAX_NAME_BYTES)
            {
                LogSaveValueOutOfRange(reader, "cut to its first bytes");
                sName = CString(sName.CStr(), MAX_NAME_BYTES);
            }
            SetName(sName);
        }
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
        // Index 0 is ResolveTag's answer for a text that names no country. Only this statement is
        // dropped; the rest of the war is still read.
        if (tag.GetIndex() == 0)
            break;
        // The save holds the relations' days of war as they were.
        _bReading = true;
        // Attackers and defenders may come in any order, as Add links each newcomer with the
        // enemies read so far. No history entry is made, because the history has a statement of
        // its own, and no notice, so the country goes to the tail.
        if (bAttacker)
            AddAttacker(tag, false, false);
        else
            AddDefender(tag, false, false);
        _bReading = false;
        break;
    }
    case _KEYWORD_HISTORY_:
        reader.ReadObject(GetHistory());
        break;
    case _KEYWORD_SUCCESSION_:
    {
        CString sText;
        if (!reader.ReadString(sText))
            break;
        const CCountryDatabase* pCountries = GetCountryDatabase();
        // A text that is not three characters long, or a missing database, gives the empty tag and
        // no log line.
        _successionTarget = pCountries != nullptr && sText.Length() == 3 ? pCountries->FindTag(sText) : CCountryTag();
        break;
    }
    case _KEYWORD_ACTION_:
    {
        CString sText;
        if (reader.ReadString(sText))
            _lastActionDate = CDate(sText);
        break;
    }
    default:
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Unknown statement " << reader.GetKey().GetText() << " in war -"
                                                    << GetName() << std::endl;
        // The value is passed over so that reading can go on at the next statement.
        reader.SkipValue();
        break;
    }
}

// Calls the base's AddBattle by name: the battles are already in the history, and this class's own
// AddBattle would enter them a second time. Outside a loaded game nothing is done.
void CWar::PostRead()
{
    const CGameState* pState = PeekGameState();
    if (pState == nullptr || !pState->IsLoadedGame())
        return;
    ForEachBattle(GetHistory(), [this](const CBattleResult* pBattle) { CWarHistoryTarget::AddBattle(pBattle); });
}

// The same condition under which PostRead lists the battles; the two have to agree.
bool CWar::ReadsSavedBattles() const
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr && pState->IsLoadedGame();
}

// Whole years beyond the first 120 months: 131 months give 0, 132 give 1 and 150 give (150 - 120)
// / 12 = 2. The test keeps a younger war at 0 instead of a negative number.
int CWar::GetYearsWorn() const
{
    const int iMonths = GetGameDate().GetTotalMonths() - GetStartDate().GetTotalMonths();
    return iMonths > UNWORN_MONTHS ? (iMonths - UNWORN_MONTHS) / 12 : 0;
}

// Searches from the tail, so the answer is the date of the last dated block in list order, not the
// greatest date. With no such block it is a default date.
CDate CWar::GetLastHistoryDate() const
{
    for (CList<CHistoryBlock*>::CNode* pNode = GetHistory().GetChildren().GetTail(); pNode != nullptr; pNode = pNode->GetPrev())
    {
        // A year of 1 or less counts as undated.
        if (pNode->GetValue()->GetDate().GetYear() > 1)
            return pNode->GetValue()->GetDate();
    }
    return CDate();
}

namespace
{
    // Entries sit in dated blocks below the root; both levels are walked.
    bool NamesJoiner(const CHistoryBlock& block, const CString& sTag)
    {
        // Only joining entries are looked at. A country that left again keeps its joining entry
        // and is therefore still found.
        for (const CHistoryBlock* pChild : block.GetChildren())
        {
            const std::uint32_t iType = pChild->GetType();
            const auto* pText = dynamic_cast<const CWarHistoryText*>(pChild);
            if (pText != nullptr && (iType == _KEYWORD_ADD_ATTACKER_ || iType == _KEYWORD_ADD_DEFENDER_)
                && pText->GetValue() == sTag)
                return true;
            if (NamesJoiner(*pChild, sTag))
                return true;
        }
        return false;
    }
}

// The sides are asked as well as the history, because a country added with bHistory false leaves
// no entry there.
bool CWar::HasTakenPart(const CCountryTag& tag) const
{
    return IsAttacker(tag) || IsDefender(tag) || NamesJoiner(GetHistory(), tag.GetText());
}

// Every entry gets a dated block of its own, even when the last block has the same date. The root
// takes the date too. A null entry changes nothing.
void CWar::AddHistoryEntry(CWarHistory* pEntry, const CDate& date)
{
    if (pEntry == nullptr)
        return;
    CWarHistory* pBlock = new CWarHistory(this);
    pBlock->SetDate(date);
    pBlock->AddEntry(pEntry);
    GetHistory().SetDate(date);
    GetHistory().AddEntry(pBlock);
}

// Without bHistory the battle is not listed either: the list holds a plain pointer, so the history
// record has to own the battle. An unrecorded one is destroyed when the call returns.
void CWar::AddBattle(std::unique_ptr<CBattleResult> pBattle, bool bHistory)
{
    if (!bHistory || pBattle == nullptr)
        return;
    // Taken before the move, which leaves pBattle null.
    const CBattleResult* pListed = pBattle.get();
    AddHistoryEntry(new CWarHistoryRecord(this, std::move(pBattle)), GetGameDate());
    CWarHistoryTarget::AddBattle(pListed);
}

bool CWar::IsAttacker(const CCountryTag& tag) const
{
    return FindIndex(_attackers, tag.GetIndex()) != nullptr;
}

bool CWar::IsDefender(const CCountryTag& tag) const
{
    return FindIndex(_defenders, tag.GetIndex()) != nullptr;
}

// Logs a text that names no country and returns the empty tag; callers test its index against 0.
// pSide is only a word for the log line.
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

// Concerns the player alone: with the player neither at the head of the side nor the country
// taking over, no message is sent. The head is read as it stands at the call.
void CWar::SendTakeOverMessage(const CCountryTag& tag, bool bAttacker) const
{
    const CList<CCountryTag>& own = bAttacker ? _attackers : _defenders;
    const CList<CCountryTag>& other = bAttacker ? _defenders : _attackers;
    const CCountryTag player = GetGameState().GetPlayerTag();
    const char* pType = nullptr;
    CCountryTag actor;
    if (!own.IsEmpty() && player.GetIndex() != 0 && own.GetHead()->GetValue().GetIndex() == player.GetIndex())
    {
        pType = "ALLYTAKEOVER";
        actor = tag;
    }
    else if (player.GetIndex() != 0 && tag.GetIndex() == player.GetIndex())
    {
        pType = "ALLYTAKEOVERWE";
        actor = player;
    }
    if (pType == nullptr)
        return;
    CString sTargets;
    // Joins the enemies' names with commas: two of them give "A, B", with nothing before the
    // first.
    for (const CCountryTag& enemy : other)
        sTargets += (sTargets.IsEmpty() ? CString() : CString(", ")) + enemy.GetName();
    CList<CMessageValue> values;
    values.AddTail(CMessageValue::Plain("MESSENGER", GetMessageText("MESSAGE_HEAD_MARS")));
    values.AddTail(CMessageValue::Plain("TARGETLIST", sTargets));
    values.AddTail(CMessageValue::Plain("ACTOR", tag.GetName()));
    CMessageTypeDatabase* pTypes = GetMessageTypeDatabase();
    pTypes->Dispatch(CMessage(pTypes->Find(pType), values, actor, nullptr, player, CString(), CId()), pTypes,
                     &CMessageTypeDatabase::JumpToMessage);
}

// A country already on the side is passed over silently, one on the other side is refused with a
// log line. bNotify does more than send a message: it also lets the newcomer take the head of the
// side.
void CWar::Add(const CCountryTag& tag, bool bAttacker, bool bHistory, bool bNotify)
{
    CList<CCountryTag>& own = bAttacker ? _attackers : _defenders;
    const CList<CCountryTag>& other = bAttacker ? _defenders : _attackers;
    if (FindIndex(own, tag.GetIndex()) != nullptr)
        return;
    const char* pPrefix = bAttacker ? "Illegal AddAttacker:  " : "Illegal AddDefender:  ";
    // On both sides at once the war would be at war with itself in that country's records.
    if (FindIndex(other, tag.GetIndex()) != nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << pPrefix << tag.GetText() << " is already on the other side of "
                                                    << GetName() << std::endl;
        return;
    }
    // In a succession war a newcomer never takes over the head.
    if (IsSuccessionWar())
        bNotify = false;
    // Three cases: without bNotify the newcomer goes to the tail; with it, a head that is not a
    // computer country keeps its place; an empty side or a computer's head gives way.
    if (!bNotify || (!own.IsEmpty() && !CCountry::IsComputerCountry(own.GetHead()->GetValue())))
    {
        own.AddTail(tag);
    }
    else
    {
        // Sent before the list changes. Afterwards a joining player would already be the head, and
        // the message for the other case would be chosen.
        SendTakeOverMessage(tag, bAttacker);
        own.AddHead(tag);
    }
    for (const CCountryTag& ally : own)
        SetWarFlags(tag, ally, true);
    if (bHistory)
    {
        AddHistoryEntry(new CWarHistoryText(this, bAttacker ? _KEYWORD_ADD_ATTACKER_ : _KEYWORD_ADD_DEFENDER_, tag.GetText()),
                        GetGameDate());
    }
    for (const CCountryTag& enemy : other)
    {
        // A conflict may show in one direction only. If the newcomer's record has no war or this
        // one, the enemy's record is asked too, so a different war on either side is found.
        CWar* pHeld = WarOf(tag, enemy);
        if (pHeld == nullptr || pHeld == this)
            pHeld = WarOf(enemy, tag);
        if (pHeld != nullptr && pHeld != this)
        {
            // The pair keeps the war it is in: overwriting its links would leave that war
            // with members whose records no longer know it.
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << pPrefix << tag.GetText() << " is already at war with "
                                                        << enemy.GetText() << " in " << pHeld->GetName()
                                                        << " when attempted to be added to " << GetName() << std::endl;
            // Only this pair is left out: the country stays on the side and is still linked with
            // the remaining enemies.
            continue;
        }
        if (CRelation* pRelation = RelationOf(tag, enemy))
            pRelation->SetWar(this);
        if (CRelation* pRelation = RelationOf(enemy, tag))
            pRelation->SetWar(this);
        UpdateWarStates(tag, enemy, !_bReading);
    }
    // Comes last, when the list and the links are settled.
    NotifyJoinedWar(tag, other);
}

// The reverse of Add. The result tells whether the country was on the side; the relation records
// are gone through in either case.
bool CWar::Remove(const CCountryTag& tag, bool bAttacker, bool bHistory)
{
    CList<CCountryTag>& own = bAttacker ? _attackers : _defenders;
    const CList<CCountryTag>& other = bAttacker ? _defenders : _attackers;
    CList<CCountryTag>::CNode* pNode = FindIndex(own, tag.GetIndex());
    const bool bRemoved = pNode != nullptr && own.Remove(pNode);
    // The country is already out of the list, so only the allies that remain are met.
    for (const CCountryTag& ally : own)
        SetWarFlags(tag, ally, false);
    if (bHistory)
    {
        AddHistoryEntry(new CWarHistoryText(this, bAttacker ? _KEYWORD_REM_ATTACKER_ : _KEYWORD_REM_DEFENDER_, tag.GetText()),
                        GetGameDate());
    }
    const char* pPrefix = bAttacker ? "Illegal RemoveAttacker:  " : "Illegal RemoveDefender:  ";
    for (const CCountryTag& enemy : other)
    {
        CRelation* pForward = RelationOf(tag, enemy);
        CRelation* pBackward = RelationOf(enemy, tag);
        // Both answers are taken before a link changes, because the log line, the date and the
        // clearing below all depend on them.
        const bool bForwardHolds = pForward != nullptr && pForward->GetWar() == this;
        const bool bBackwardHolds = pBackward != nullptr && pBackward->GetWar() == this;
        if (!bForwardHolds || !bBackwardHolds)
        {
            CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << pPrefix << tag.GetText() << " is not at war with "
                                                        << enemy.GetText() << " in " << GetName() << std::endl;
        }
        // The pair was at war up to today: the truce runs from the war's end, not from the
        // last day a country joined or left it.
        if (!_bReading)
        {
            if (bForwardHolds)
                pForward->SetLastWar(GetGameDate());
            if (bBackwardHolds)
                pBackward->SetLastWar(GetGameDate());
        }
        // A record linked to another war keeps it: that war still counts the pair.
        if (pForward != nullptr && (bForwardHolds || pForward->GetWar() == nullptr))
            pForward->SetWar(nullptr);
        if (pBackward != nullptr && (bBackwardHolds || pBackward->GetWar() == nullptr))
            pBackward->SetWar(nullptr);
        // Called after the links are settled, so the two countries are updated from the records as
        // they now stand.
        UpdateWarStates(tag, enemy, !_bReading);
    }
    if (bRemoved)
        NotifyLeftWar(tag, other);
    return bRemoved;
}

// The four public forms only choose the side; all rules are in Add and Remove.
void CWar::AddAttacker(const CCountryTag& tag, bool bHistory, bool bNotify) { Add(tag, true, bHistory, bNotify); }
void CWar::AddDefender(const CCountryTag& tag, bool bHistory, bool bNotify) { Add(tag, false, bHistory, bNotify); }
bool CWar::RemoveAttacker(const CCountryTag& tag, bool bHistory) { return Remove(tag, true, bHistory); }
bool CWar::RemoveDefender(const CCountryTag& tag, bool bHistory) { return Remove(tag, false, bHistory); }

// Puts a country back at a given place. With A, C on the side and B due at 1, Add makes A, C, B,
// the walk stops at C, and B moves before it: A, B, C. A position past the end leaves it last.
// False when it was already there or Add refused it.
bool CWar::InsertAt(bool bAttackers, const CCountryTag& tag, int iPosition)
{
    CList<CCountryTag>& side = bAttackers ? _attackers : _defenders;
    if (FindIndex(side, tag.GetIndex()) != nullptr)
        return false;
    const int iCount = side.GetCount();
    // No notice is asked for, which guarantees the tail; the code below takes the tail for the new
    // country.
    Add(tag, bAttackers, false, false);
    // Add returns nothing, so an unchanged count is the sign that it refused the country.
    if (side.GetCount() == iCount)
        return false;
    // Added at the end; moved back to where it stood.
    CList<CCountryTag>::CNode* pAdded = side.GetTail();
    CList<CCountryTag>::CNode* pBefore = side.GetHead();
    for (int i = 0; i < iPosition && pBefore != nullptr && pBefore != pAdded; ++i)
        pBefore = pBefore->GetNext();
    if (pBefore != nullptr && pBefore != pAdded)
    {
        // Works on the list directly. CWar::Remove would undo the links that Add has just made.
        side.Remove(pAdded);
        side.InsertBefore(pBefore, tag);
    }
    return true;
}

// With FindAttacker's position, taken before the country was removed, this restores the side's old
// order.
void CWar::InsertAttacker(const CString& sTag, int iPosition)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        InsertAt(true, tag, iPosition);
}

void CWar::InsertDefender(const CString& sTag, int iPosition)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        InsertAt(false, tag, iPosition);
}

// The forms that take a text make no history entry and send no notice; a text that names no
// country changes nothing beyond a log line.
void CWar::AddAttacker(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "attacker");
    if (tag.GetIndex() != 0)
        AddAttacker(tag, false, false);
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
        AddDefender(tag, false, false);
}

// The links and flags are undone as in any removal, and the truce date is set; just the history
// entry is left out.
void CWar::RemoveDefender(const CString& sTag)
{
    const CCountryTag tag = ResolveTag(sTag, "defender");
    if (tag.GetIndex() != 0)
        RemoveDefender(tag, false);
}

// To be asked before a removal, since the position is lost with it.
int CWar::FindAttacker(const CString& sTag) const { return PositionOf(_attackers, sTag); }
int CWar::FindDefender(const CString& sTag) const { return PositionOf(_defenders, sTag); }
// The texts come in the order of the side, its head first, as copies that later changes do not
// touch.
std::vector<CString> CWar::GetAttackerTexts() const { return TextsOf(_attackers); }
std::vector<CString> CWar::GetDefenderTexts() const { return TextsOf(_defenders); }
