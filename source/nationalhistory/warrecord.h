// CWarRecord: one war of the player's country as it lay against one reign: the war's name,
// start and end, the provinces the country gained and lost on the days it left the war, and
// how the reign lay against the war. It tells itself as one sentence of a family chosen by
// that relation; the family's numbered variant comes from a generator seeded from the start
// and the ruler's name, and never repeats the variant of the war told before it in the same
// reign. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/date.h"
#include "foundation/string.h"
#include "nationalhistory/reignrecords.h"

class CWarRecord : public CReignRecord
{
public:
    // How the reign lay against the war.
    enum ERelation
    {
        _WAR_STARTED_AS_ATTACKER_ = 0,   // began in the reign and outlasted it
        _WAR_INHERITED_ = 1,             // began before the reign and ended in it
        _WAR_OUTLASTED_REIGN_ = 2,       // the reign began and ended inside the war
        _WAR_WITHIN_REIGN_ = 3,          // the reign spans the whole war
        _WAR_STARTED_AS_DEFENDER_ = 4    // began in the reign and outlasted it
    };

    CWarRecord(const CString& sName, const CDate& start, const CDate& end, const std::vector<std::int32_t>& aiLost,
               const std::vector<std::int32_t>& aiGained, int iRelation);

    // Gained minus lost.
    int GetWeight() const override;
    // The sentence; iLastVariant is the variant of the war told before (0 for none) and
    // becomes this one's. Empty, the variant untouched, for a relation outside 0 to 4.
    CString GetSentence(const CString& sName, const CString& sTitle, int& iLastVariant) const;

    std::vector<std::int32_t> _vProvincesLost;
    std::vector<std::int32_t> _vProvincesGained;
    CString _sName;
    CDate _dStart;
    CDate _dEnd;
    std::int32_t _eRelation;
};
