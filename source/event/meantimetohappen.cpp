#include "event/meantimetohappen.h"

#include "database/gamelogchannel.h"
#include "event/eventscope.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/mathhelpers.h"
#include "foundation/persistentreader.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>

namespace
{
    constexpr std::int64_t DAYS_PER_MONTH = 30;
    constexpr double THOUSANDTH = 0.001;

    // The thousandths in double precision throughout: a factor of 0.5 halves 100 days to 50
    // exactly, where the single-precision thousandth would leave the next float above.
    double FactorOf(CFixedPoint fFactor)
    {
        return static_cast<double>(fFactor.GetRaw()) * THOUSANDTH;
    }
    constexpr std::int64_t DAYS_PER_YEAR = 365;
    // The chance bound's margin, relative: far above what the roundings of the one-day chance
    // and its power can part two means by, up to the longest mean bounded.
    constexpr double CHANCE_MARGIN = 1.0e-6;
    constexpr float LONGEST_BOUNDED_MEAN = 1.0e7f;

    double ChanceOfMean(float fMean, int iDays)
    {
        // The one-day chance first, then its power: the order of the roundings is part of the result.
        const double fOneDay = 1.0 - HalfToThePower(1.0 / static_cast<double>(fMean));
        return 1.0 - RaiseToInteger(1.0 - fOneDay, iDays);
    }

    // The value's leading digits times the unit; a huge count stops at the largest base.
    std::int32_t ReadDays(const CPersistentReader& reader, std::int64_t iUnit)
    {
        const std::int64_t iDays = static_cast<std::int64_t>(reader.GetValue().ToInt()) * iUnit;
        constexpr std::int64_t iMax = std::numeric_limits<std::int32_t>::max();
        constexpr std::int64_t iMin = std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(iDays > iMax ? iMax : (iDays < iMin ? iMin : iDays));
    }
}

CMtthModifier::CMtthModifier() : _fFactor(1) {}

CMtthModifier::~CMtthModifier() = default;

void CMtthModifier::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_FACTOR_)
        reader.ReadFixedPoint(_fFactor);
    else
        CTriggerList::HandleToken(reader, iKey);
}

CMeanTimeToHappen::CMeanTimeToHappen() : _iDays(0) {}

CMeanTimeToHappen::~CMeanTimeToHappen()
{
    for (CMtthModifier* pModifier : _modifiers)
        delete pModifier;
    _modifiers.Clear();
}

void CMeanTimeToHappen::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    _bound = SBound();
    switch (iKey)
    {
    case _KEYWORD_DAYS_:
    case _KEYWORD_FACTOR_:
        _iDays = ReadDays(reader, 1);
        break;
    case _KEYWORD_MONTHS_:
        _iDays = ReadDays(reader, DAYS_PER_MONTH);
        break;
    case _KEYWORD_YEARS_:
        _iDays = ReadDays(reader, DAYS_PER_YEAR);
        break;
    case _KEYWORD_MODIFIER_:
    {
        CMtthModifier* pModifier = new CMtthModifier();
        _modifiers.AddTail(pModifier);
        reader.ReadObject(*pModifier);
        break;
    }
    default:
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << "unknown command '" << reader.GetKey().GetText()
                                                    << "' for MTTH in file " << reader.GetFileName() << std::endl;
        reader.SkipValue();
        break;
    }
}

double CMeanTimeToHappen::GetChance(CEventScope& scope, int iDays) const
{
    float fMean = static_cast<float>(_iDays);
    for (const CMtthModifier* pModifier : _modifiers)
    {
        if (pModifier->Evaluate(scope))
            fMean = static_cast<float>(static_cast<double>(fMean) * FactorOf(pModifier->GetFactor()));
    }
    if (fMean <= 0.0f)
        return 1.0;
    const std::uint32_t iMeanBits = std::bit_cast<std::uint32_t>(fMean);
    for (const SChance& kept : _aKept)
    {
        if (kept._iDays == iDays && kept._iMeanBits == iMeanBits)
            return kept._fChance;
    }
    SChance& made = _aKept[_iNextKept];
    _iNextKept = (_iNextKept + 1) % KEPT_CHANCES;
    made._fChance = ChanceOfMean(fMean, iDays);
    made._iMeanBits = iMeanBits;
    made._iDays = iDays;
    return made._fChance;
}

bool CMeanTimeToHappen::GetChanceBound(int iDays, float& fBound) const
{
    if (_bound._iDays != iDays)
    {
        // Each step rounds as GetChance's does, and rounding keeps the order: the mean with
        // every factor below 1 applied is at most the mean of any scope, whatever holds there.
        // A longer mean gives a smaller chance, up to the roundings the margin covers.
        _bound = SBound();
        _bound._iDays = iDays;
        float fMean = static_cast<float>(_iDays);
        bool bBounded = true;
        for (const CMtthModifier* pModifier : _modifiers)
        {
            const double fFactor = FactorOf(pModifier->GetFactor());
            if (!pModifier->IsPure() || !(fFactor > 0.0))
            {
                bBounded = false;
                break;
            }
            if (fFactor < 1.0)
                fMean = static_cast<float>(static_cast<double>(fMean) * fFactor);
        }
        if (bBounded && fMean > 0.0f && fMean <= LONGEST_BOUNDED_MEAN && iDays >= 1)
        {
            _bound._fChance = static_cast<float>(ChanceOfMean(fMean, iDays) * (1.0 + CHANCE_MARGIN));
            _bound._bKnown = true;
        }
    }
    fBound = _bound._fChance;
    return _bound._bKnown;
}

CAiChance::CAiChance() : _fFactor(1.0f) {}

CAiChance::~CAiChance() = default;

void CAiChance::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_FACTOR_)
        reader.ReadFloat(_fFactor);
    else
        CMeanTimeToHappen::HandleToken(reader, iKey);
}

float CAiChance::GetWeight(CEventScope& scope, int iDays) const
{
    return static_cast<float>(GetChance(scope, iDays)) * _fFactor;
}
