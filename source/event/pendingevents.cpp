/*
 * Keeps fired events in a vector, in firing order, until an answer removes them. Take searches
 * from the oldest and erases one entry, while Contains asks the same question without removing.
 * Saving writes the entries in order and reading appends them one at a time, so the order survives
 * a reload.
 */
#include "event/pendingevents.h"

#include "database/gamelogchannel.h"
#include "event/event.h"
#include "event/eventscope.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

#include <algorithm>
#include <ostream>

void CPendingEvents::Add(const CEvent& event, const CEventScope& scope)
{
    _aFirings.emplace_back(event.GetId(), scope);
}

bool CPendingEvents::Take(const CId& event, const CEventScope& scope)
{
    for (auto it = _aFirings.begin(); it != _aFirings.end(); ++it)
    {
        if (it->Matches(event, scope))
        {
            // Only one entry goes per call, so two equal firings need two answers. Returning at
            // once matters, because the erase invalidates the iterator.
            _aFirings.erase(it);
            return true;
        }
    }
    return false;
}

bool CPendingEvents::Contains(const CId& event, const CEventScope& scope) const
{
    for (const CEventFiring& firing : _aFirings)
    {
        if (firing.Matches(event, scope))
            return true;
    }
    return false;
}

bool CPendingEvents::Waits(const CId& event, const CEventScope& scope) const
{
    // The fields are compared one by one instead of through Matches, so this can hold where
    // Contains does not.
    return std::any_of(_aFirings.begin(), _aFirings.end(),
                       [&](const CEventFiring& firing)
                       {
                           return firing.GetEvent() == event && firing.GetCountry().GetIndex() == scope.GetCountry().GetIndex() &&
                                  firing.GetProvince() == scope.GetProvince();
                       });
}

void CPendingEvents::Write(CPersistentWriter& writer, std::uint32_t iKey) const
{
    for (const CEventFiring& firing : _aFirings)
        writer.WriteObject(iKey, firing);
}

void CPendingEvents::ReadFiring(CPersistentReader& reader)
{
    CEventFiring firing;
    reader.ReadObject(firing);
    const std::int32_t iProvince = firing.GetProvince();
    // The provinces and events must be loaded before the firings are read, or valid ones are
    // dropped. With 100 provinces, 0 to 99 pass.
    const bool bOnMap = iProvince >= 0 && iProvince < GetGameState().GetProvinceCount();
    if (FindEvent(firing.GetEvent()) == nullptr || !bOnMap)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "Pending event " << firing.GetEvent().GetNumber()
                                                    << " in province " << iProvince << " is not known; dropped"
                                                    << std::endl;
        return;
    }
    _aFirings.push_back(firing);
}
