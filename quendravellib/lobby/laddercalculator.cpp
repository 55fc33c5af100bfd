/*
 * Works out and stores the score changes of one ladder game. Calculate first reads the scores of
 * the players into _aRatings, then passes pairs to ChangeRating, which adds to both players'
 * running changes and writes both scores at once. The reading has to come first, because
 * FindRating enters a player it does not find with score 0.
 */
#include "lobby/laddercalculator.h"

#include "foundation/exception.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/string.h"
#include "lobby/lobbydatabase.h"
#include "lobby/lobbytables.h"

#include <cmath>
#include <ostream>

namespace
{
    CLogStream Log(int iLine)
    {
        return CLogStream("laddercalculator", iLine, _LOG_METASERVER_);
    }

    CString UserText(std::uint32_t iUser)
    {
        return CString(static_cast<unsigned int>(iUser));
    }
}

CLadderCalculator::CLadderCalculator(std::uint32_t iWinner, const std::vector<std::uint32_t>& aLosers,
                                     const std::vector<std::uint32_t>& aDrawers)
    : _fScale(1.0), _fFactor(static_cast<double>(0.1f)), _iWinner(iWinner), _aLosers(aLosers), _aDrawers(aDrawers)
{
    Log(__LINE__) << "Calculator: Creating calculator. Winner is " << iWinner << std::endl;
}

double CLadderCalculator::ExpectedScore(double fDifference, double fScale)
{
    // The scale is a constant of the class; a scale that is not positive would divide by
    // zero or turn the curve around.
    if (!(fScale > 0.0))
        fScale = 1.0;
    // Equal scores give 0.5; a lead of 1.0 at scale 1.0, which is 1000 points, gives about 0.73.
    return 1.0 / (1.0 + std::exp(-fDifference / fScale));
}

void CLadderCalculator::Calculate()
{
    for (const std::uint32_t iDrawer : _aDrawers)
        CollectRating(iDrawer);
    for (const std::uint32_t iLoser : _aLosers)
        CollectRating(iLoser);
    if (_iWinner == _NO_WINNER_)
    {
        for (std::size_t i = 0; i < _aDrawers.size(); ++i)
        {
            Log(__LINE__) << "Calculator: Calculating drawers." << std::endl;
            // Starting at i + 1 takes each pair once: three drawers give (0,1), (0,2) and (1,2).
            for (std::size_t j = i + 1; j < _aDrawers.size(); ++j)
                ChangeRating(_aDrawers[i], _aDrawers[j], 0.5);
            for (const std::uint32_t iLoser : _aLosers)
                ChangeRating(_aDrawers[i], iLoser, 1.0);
        }
        return;
    }
    // Read only here, since _NO_WINNER_ is no user id to query for.
    CollectRating(_iWinner);
    Log(__LINE__) << "Calculator: Winner is " << _iWinner << std::endl;
    for (const std::uint32_t iLoser : _aLosers)
        ChangeRating(_iWinner, iLoser, 1.0);
}

void CLadderCalculator::CollectRating(std::uint32_t iUser)
{
    const CString sStatement = CString("SELECT * FROM ") + CLobbyTables::Ladder() + " WHERE \"user\" = $1";
    CQueryResult result;
    try
    {
        result = GetDatabase()->Query(sStatement, {UserText(iUser)});
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to get userrating for " << iUser << std::endl;
        Log(__LINE__) << "Query: " << sStatement << std::endl;
        return;
    }
    // The index relies on the table's column order because of SELECT *; the ladder insert in
    // CLaunchCommand::EnterPlayers also names score seventh, index 6.
    const double fScore = result.GetValue(0, 6).ToDouble();
    // NaN and infinity become 0, as the later cast to a 32-bit integer is undefined for them.
    _aRatings.push_back(SRating{iUser, std::isfinite(fScore) ? fScore : 0.0, 0.0});
    Log(__LINE__) << "Calculator: Collected userrating for " << iUser << std::endl;
}

CLadderCalculator::SRating& CLadderCalculator::FindRating(std::uint32_t iUser)
{
    for (SRating& rating : _aRatings)
    {
        if (rating._iUser == iUser)
            return rating;
    }
    // Appending can move the vector's storage, so references returned earlier must not be used
    // after this.
    _aRatings.push_back(SRating{iUser, 0.0, 0.0});
    return _aRatings.back();
}

void CLadderCalculator::ChangeRating(std::uint32_t iA, std::uint32_t iB, double fResult)
{
    Log(__LINE__) << "Calculator: Changing rating between " << iA << " and " << iB << " Result: " << fResult
                  << std::endl;
    // Two look-ups: the second may add to the table, so the first is found again after it.
    FindRating(iA);
    SRating& b = FindRating(iB);
    SRating& a = FindRating(iA);
    const double fA = static_cast<std::int32_t>(a._fScore) * 0.001;
    const double fB = static_cast<std::int32_t>(b._fScore) * 0.001;
    const double fExpected = ExpectedScore(fA - fB, _fScale);
    // Two players at 1000 points with result 1.0: expected 0.5, change about 0.05, so they end
    // near 1050 and 950.
    const double fDelta = (fResult - fExpected) * _fFactor;
    a._fChange += fDelta;
    b._fChange -= fDelta;
    // If the first write fails the second is skipped, but both changes stay in memory and go into
    // any later write for these players.
    if (!StoreRating(a))
        return;
    StoreRating(b);
}

bool CLadderCalculator::StoreRating(const SRating& rating)
{
    // Built from the score as read plus the sum of changes, so writing again after each pair
    // counts nothing twice: 1000.7 with changes of 0.05 gives 1050.
    const double fScore = (static_cast<std::int32_t>(rating._fScore) * 0.001 + rating._fChange) * 1000.0;
    const CString sStatement = CString("UPDATE ") + CLobbyTables::Ladder() + " SET score = $1 WHERE \"user\" = $2";
    Log(__LINE__) << "Calculator: New userrating for " << rating._iUser << ". New rating is " << fScore << std::endl;
    try
    {
        GetDatabase()->Query(sStatement, {CString(fScore), UserText(rating._iUser)});
    }
    catch (const CDatabaseException&)
    {
        Log(__LINE__) << "Failed to store userrating for " << rating._iUser << std::endl;
        Log(__LINE__) << "Query: " << sStatement << std::endl;
        return false;
    }
    return true;
}
