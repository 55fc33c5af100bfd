// How passwords are kept and how failed logins are slowed down.
#include "lobby/loginthrottle.h"
#include "lobby/md5.h"
#include "lobby/passwordhash.h"

#include <gtest/gtest.h>

#include <string>

TEST(PasswordHash, StoredFormIsSaltedAndVerifiesOnlyItsDigest)
{
    const CString sDigest = Md5Hex("secret");
    const CString sFirst = CPasswordHash::Make(sDigest, 1000);
    const CString sSecond = CPasswordHash::Make(sDigest, 1000);
    EXPECT_EQ(sFirst.Find(CString("pbkdf2-sha256$1000$")), 0u);
    EXPECT_NE(sFirst, sSecond);  // a new salt every time
    EXPECT_EQ(sFirst.Find(sDigest), CString::npos);
    EXPECT_TRUE(CPasswordHash::Verify(sFirst, sDigest));
    EXPECT_TRUE(CPasswordHash::Verify(sSecond, sDigest));
    EXPECT_FALSE(CPasswordHash::Verify(sFirst, Md5Hex("Secret")));
    // A password or a digest stored as such is never taken.
    for (const CString& sStored : {CString("secret"), sDigest, CString(""), CString("pbkdf2-sha256$0$aa$bb"),
                                   CString("pbkdf2-sha256$1000$$") + CString(std::string(64, '0'))})
        EXPECT_FALSE(CPasswordHash::Verify(sStored, sDigest)) << sStored;
}

TEST(PasswordHash, SessionKeyDependsOnSaltAndDigest)
{
    const CString sSalt = CPasswordHash::RandomSalt();
    EXPECT_EQ(sSalt.Length(), 64u);
    EXPECT_EQ(CPasswordHash::SessionKey(sSalt, "d1"), CPasswordHash::SessionKey(sSalt, "d1"));
    EXPECT_NE(CPasswordHash::SessionKey(sSalt, "d1"), CPasswordHash::SessionKey(sSalt, "d2"));
    EXPECT_NE(CPasswordHash::SessionKey(sSalt, "d1"), CPasswordHash::SessionKey(CPasswordHash::RandomSalt(), "d1"));
    EXPECT_TRUE(CPasswordHash::Equal("abc", "abc"));
    EXPECT_FALSE(CPasswordHash::Equal("abc", "abd"));
    EXPECT_FALSE(CPasswordHash::Equal("abc", "abcd"));
}

TEST(LoginThrottle, WaitsGrowAfterTheFreeFailuresAndASuccessClears)
{
    CLoginThrottle throttle;
    const std::uint32_t iAddress = 0x0100007F;
    const CString sVictim("victim");
    for (std::uint32_t i = 0; i < CLoginThrottle::_FREE_FAILURES_ - 1; ++i)
        throttle.RecordFailure(iAddress, sVictim, 10.0);
    EXPECT_FALSE(throttle.MustWait(iAddress, sVictim, 10.0));
    throttle.RecordFailure(iAddress, sVictim, 10.0);
    EXPECT_DOUBLE_EQ(throttle.GetDueTime(iAddress, sVictim), 11.0);
    throttle.RecordFailure(iAddress, sVictim, 11.0);
    EXPECT_DOUBLE_EQ(throttle.GetDueTime(iAddress, sVictim), 13.0);
    for (int i = 0; i < 20; ++i)
        throttle.RecordFailure(iAddress, sVictim, 20.0);
    EXPECT_DOUBLE_EQ(throttle.GetDueTime(iAddress, sVictim), 20.0 + CLoginThrottle::_LONGEST_WAIT_);
    // Other addresses are not slowed down.
    EXPECT_FALSE(throttle.MustWait(iAddress + 1, sVictim, 20.0));
    throttle.RecordSuccess(iAddress, sVictim);
    EXPECT_FALSE(throttle.MustWait(iAddress, CString("other"), 20.0 + CLoginThrottle::_LONGEST_WAIT_));
    // The address's own failures are not undone by a success: they slow it down a while yet.
    EXPECT_TRUE(throttle.MustWait(iAddress, sVictim, 20.0));
    EXPECT_FALSE(throttle.MustWait(iAddress, sVictim, 20.0 + CLoginThrottle::_LONGEST_WAIT_));
    throttle.RecordFailure(iAddress + 1, sVictim, 0.0);
    throttle.Prune(CLoginThrottle::_FORGET_AFTER_ + 1.0);
    EXPECT_EQ(throttle.GetCount(), 0u);
}

TEST(LoginThrottle, AGoodLoginOfOnesOwnAccountFreesNoGuessesAtAnother)
{
    CLoginThrottle throttle;
    const std::uint32_t iAddress = 0x0100007F;
    const CString sVictim("victim");
    const CString sOwn("attacker");
    // Four wrong guesses, then the attacker's own good login, again and again.
    for (int iRound = 0; iRound < 3; ++iRound)
    {
        for (int i = 0; i < 4; ++i)
            throttle.RecordFailure(iAddress, sVictim, 100.0);
        throttle.RecordSuccess(iAddress, sOwn);
    }
    EXPECT_TRUE(throttle.MustWait(iAddress, sVictim, 100.0));
    EXPECT_FALSE(throttle.MustWait(iAddress, sOwn, 100.0));
}

// Password spraying: a few guesses at each of many accounts from one address count toward the
// address's own throttle.
TEST(LoginThrottle, GuessesAtManyAccountsFromOneAddressAreSlowedDownToo)
{
    CLoginThrottle throttle;
    const std::uint32_t iAddress = 0x0100007F;
    std::uint32_t iGuesses = 0;
    for (int iAccount = 0; iGuesses < CLoginThrottle::_FREE_ADDRESS_FAILURES_; ++iAccount)
    {
        const CString sAccount(("user" + std::to_string(iAccount)).c_str());
        for (std::uint32_t i = 0; i + 1 < CLoginThrottle::_FREE_FAILURES_ && iGuesses < CLoginThrottle::_FREE_ADDRESS_FAILURES_;
             ++i, ++iGuesses)
        {
            EXPECT_FALSE(throttle.MustWait(iAddress, sAccount, 50.0)) << iGuesses;
            throttle.RecordFailure(iAddress, sAccount, 50.0);
        }
    }
    // Every account is now out of reach for a while, the ones never tried among them.
    EXPECT_TRUE(throttle.MustWait(iAddress, CString("fresh"), 50.0));
    EXPECT_DOUBLE_EQ(throttle.GetDueTime(iAddress, CString("fresh")), 51.0);
    EXPECT_FALSE(throttle.MustWait(iAddress + 1, CString("fresh"), 50.0));
}

// Every failure under a name no account can have (too long, or empty) is one record of the
// address; and however many names and addresses fail, the records stay bounded.
TEST(LoginThrottle, RecordsStayBoundedInNumberAndSizeUnderAFlood)
{
    CLoginThrottle throttle;
    const std::uint32_t iAddress = 0x0100007F;
    for (int i = 0; i < 1000; ++i)
        throttle.RecordFailure(iAddress, CString(std::string(60000, 'a') + std::to_string(i)), 1.0);
    EXPECT_EQ(throttle.GetCount(), 1u);
    EXPECT_EQ(throttle.GetAddressCount(), 1u);
    EXPECT_TRUE(throttle.MustWait(iAddress, CString(std::string(70000, 'b')), 1.0));
    // The longest name an account may have is its own record.
    const CString sLongest(std::string(CLoginThrottle::_LONGEST_NAME_, 'c'));
    EXPECT_FALSE(throttle.MustWait(iAddress + 7, sLongest, 1.0));
    throttle.RecordFailure(iAddress + 7, sLongest, 1.0);
    EXPECT_EQ(throttle.GetCount(), 2u);

    for (std::uint32_t i = 0; i < 3 * CLoginThrottle::_MAX_RECORDS_; ++i)
        throttle.RecordFailure(0x0A000000 + i % (2 * CLoginThrottle::_MAX_RECORDS_), CString(("n" + std::to_string(i)).c_str()),
                               2.0 + i * 0.001);
    EXPECT_EQ(throttle.GetCount(), CLoginThrottle::_MAX_RECORDS_);
    EXPECT_EQ(throttle.GetAddressCount(), CLoginThrottle::_MAX_RECORDS_);
    throttle.Prune(2.0 + 3 * CLoginThrottle::_MAX_RECORDS_ * 0.001 + CLoginThrottle::_FORGET_AFTER_ + 1.0);
    EXPECT_EQ(throttle.GetCount(), 0u);
    EXPECT_EQ(throttle.GetAddressCount(), 0u);
}
