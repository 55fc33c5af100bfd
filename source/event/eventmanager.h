// CEventManager: every event of the events folder, read once at start-up, in two lists in the
// order read (the files in sorted listing order, each file top to bottom): country events and
// province events. Each day of a running game it tries one kind: on an odd day number every
// country event (with options) for every country that owns a province, on an even one every
// province event for every owned land province. An event whose trigger holds draws once from
// the synchronised generator against its chance for two days, and fires when the draw is
// below it. Those draws, in that order, are part of the lockstep contract.
//
// A firing is kept in the game state's pending set on every machine until its answer executes.
// A computer-led country answers at once, with an option picked by the options' weights from a
// generator of this machine's own (it runs on the authority only; the choice travels in the
// select_event_option command); the local human player's machine shows the event to its
// primary player. Main thread only.
#pragma once

#include "event/trigger.h"
#include "foundation/list.h"
#include "foundation/random.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CEvent;
class CEventScope;
class CPersistentReader;

class CEventManager
{
public:
    CEventManager();
    ~CEventManager();
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Every events file of the folder (the mod's as the directory settings say); once.
    void Load();
    // The top-level statements of one events file.
    void LoadFile(CPersistentReader& reader, const CString& sPath);
    // The day's tries: country events on odd day numbers, province events on even ones.
    void DailyUpdate();
    // Fires the event in the scope (a copy is kept): records the firing, and has it answered
    // by the computer player or shown to the local player whose country it concerns.
    static void FireEvent(const CEvent& event, const CEventScope& scope);
    // The computer's pick among the event's options in the scope: the first option whose
    // share of the summed weights reaches a number from 0 to 99 of this machine's own choice
    // generator; option 0 when the weights sum to 0 or less.
    int ChooseOption(const CEvent& event, CEventScope& scope);
    // The authority answers the firings of computer-led countries that wait for an answer
    // (those a save kept while their answers were still on their way).
    void AnswerPendingFirings();

    bool IsProvinceEvent(const CEvent& event) const;
    const CList<CEvent*>& GetCountryEvents() const { return _countryEvents; }
    const CList<CEvent*>& GetProvinceEvents() const { return _provinceEvents; }
    // Deletes every event.
    void Clear();

    // The choice generator, seeded from the clock on first use unless a tool seeds it for a
    // run that must give the same answers every time.
    CRandom& GetChoiceRandom();
    void SeedChoiceRandom(std::uint32_t iSeed);

private:
    // One event of a list's walk and the lines of its trigger, kept beside the list in its
    // order: the nodes, the events, their line tables and the lines lie apart in memory, and
    // the walk asks for the next event's while one is tried.
    struct SWalkEvent
    {
        const CEvent* _pEvent = nullptr;
        std::size_t _iFirstLine = 0;    // in _apLines
        std::size_t _iLines = 0;
    };
    // The leading lines that several events of one list begin with alike: for each event (in
    // list order) the share of its first k pure lines at k - 1, as far as another event of the
    // list begins with the same lines. Counted with them, the list's walk.
    struct SLeadShares
    {
        std::vector<std::vector<int>> _aaiShares;
        int _iCount = 0;
        bool _bCounted = false;
        std::vector<SWalkEvent> _aWalk;
        std::vector<const CTrigger*> _apLines;
    };
    // The subjects a walk's shared lines kept, from the event that tested them first until a
    // firing changes the state they answer for. Kept between walks for its lists' room alone.
    struct SLeadResults
    {
        std::vector<std::vector<STriggerSubject>> _aaKept;   // by share
        std::vector<char> _abKnown;
        // Nothing known, for iCount shares.
        void Begin(int iCount);
        void Forget();
    };
    static void CountShares(const CList<CEvent*>& events, SLeadShares& shares);
    // Asks memory for what trying the walk's event at iEvent reads first, if there is one.
    static void PrefetchWalkEvent(const SLeadShares& shares, std::size_t iEvent);
    // What the leading lines of a province event that read province values alone kept of the
    // owned land, kept from one day of province events to the next while no province value
    // or flag they read has changed.
    struct SValueMemo
    {
        std::size_t _iLines = 0;
        bool _bCounted = false;
        std::vector<STriggerSubject> _aKept;
        std::uint64_t _iValuesStamp = 0;    // 0: nothing kept
        std::uint64_t _iFlagStamp = 0;
        int _iLand = -1;
        int _iProvinceCount = -1;
    };

    void TryCountryEvents(CEventScope& scope);
    void TryProvinceEvents(CEventScope& scope);
    // The walk of one event over the candidates in their order; recollect(place) gives the
    // subjects of the whole walk anew after a firing at that place.
    // The candidates are the whole walk's subjects, as they are for every event of the walk
    // until a firing (which forgets the results).
    // pMemo: the event's memo in a walk of the owned land provinces (of iLand land), else null.
    template <typename TRecollect>
    static void TryAll(const CEvent& event, const std::vector<int>& aiShares, SLeadResults& results,
                       CEventScope& scope, const std::vector<STriggerSubject>& aAll,
                       std::vector<STriggerSubject>& aCandidates, SValueMemo* pMemo, int iLand, TRecollect recollect);
    // KeepPossibleLead of the whole walk's subjects aAll into aCandidates, beginning after the
    // longest shared lines whose results are known, or the memo's lines when it is kept, and
    // keeping the results of the shared lines and the memo's lines it tests.
    static std::size_t SiftLead(const CEvent& event, const std::vector<int>& aiShares, SLeadResults& results,
                                CEventScope& scope, const std::vector<STriggerSubject>& aAll,
                                std::vector<STriggerSubject>& aCandidates, SValueMemo* pMemo, int iLand);
    // The trigger past its first iTested lines (known to hold), the chance and the draw of one
    // candidate; whether it fired.
    static bool Try(const CEvent& event, CEventScope& scope, std::size_t iTested);
    // Posts the answer of a computer-led country.
    void Answer(const CEvent& event, const CEventScope& scope);

    // The owned land provinces in id order, gathered again when the province control stamp
    // (moved by every owner change and every province made or reset) or the land's extent moved.
    const std::vector<STriggerSubject>& GetOwnedLand(int iLand);

    std::vector<STriggerSubject> _aOwnedLand;
    std::uint64_t _iOwnedStamp = 0;     // 0: never gathered
    int _iOwnedLand = -1;
    int _iOwnedProvinceCount = -1;
    CList<CEvent*> _countryEvents;      // owned, in load order
    CList<CEvent*> _provinceEvents;     // owned, in load order
    SLeadShares _countryShares;         // counted on the first walk after loading
    SLeadShares _provinceShares;
    std::vector<SValueMemo> _aProvinceMemos;    // by province event; emptied with the events
    // The room of a day's walk, kept from one to the next.
    SLeadResults _countryResults;
    SLeadResults _provinceResults;
    std::vector<STriggerSubject> _aExisting;
    std::vector<STriggerSubject> _aCandidates;
    CRandom _choiceRandom;              // never the synchronised generator
    bool _bChoiceSeeded;
};

// The one event manager, made on first use.
CEventManager& GetEventManager();
// Deletes it (its events with it); the next GetEventManager makes an empty one.
void DestroyEventManager();
