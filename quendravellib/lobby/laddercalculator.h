// CLadderCalculator: the rating change of one finished ladder game. Pair by pair the players'
// scores move by a logistic expected score: a pair's first player gains
// 100 x (result - E) points, E = 1 / (1 + e^(-(Ra - Rb) / 1000)), and the second loses as
// much. A game with a winner pairs the winner with every loser; a game without one pairs
// every drawer with every later drawer (0.5) and with every loser (1.0).
//
// Every pair starts from the scores read at the start of the run, truncated to whole points,
// and a player in several pairs ends with the sum of all his pairs' changes (each write
// carries the changes so far). Scores live in "tessaline_ladder"; every statement is guarded
// on its own and logged on failure, nothing is retried, nothing reaches the caller.
//
// Made by the game status request and queued at the server application, whose idle step
// runs it once and deletes it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class CLadderCalculator
{
public:
    static constexpr std::uint32_t _NO_WINNER_ = 0xFFFFFFFFu;

    CLadderCalculator(std::uint32_t iWinner, const std::vector<std::uint32_t>& aLosers,
                      const std::vector<std::uint32_t>& aDrawers);

    void Calculate();

    // 1 / (1 + e^(-difference / scale)).
    static double ExpectedScore(double fDifference, double fScale);

private:
    struct SRating
    {
        std::uint32_t _iUser;
        double _fScore;     // as read, score points
        double _fChange;    // the pairs' changes so far, in thousands of points
    };

    void CollectRating(std::uint32_t iUser);
    void ChangeRating(std::uint32_t iA, std::uint32_t iB, double fResult);
    // The first rating of the user; a score of 0 is added for one not read.
    SRating& FindRating(std::uint32_t iUser);
    // Writes the score; false when the statement failed.
    bool StoreRating(const SRating& rating);

    double _fScale;                         // 1.0: ratings in thousands of points
    double _fFactor;                        // 0.1 as a single-precision value
    std::uint32_t _iWinner;                 // _NO_WINNER_ for a game without one
    std::vector<std::uint32_t> _aLosers;    // in the order given
    std::vector<std::uint32_t> _aDrawers;   // in the order given
    std::vector<SRating> _aRatings;         // in the order read
};
