/*
 * Checks CId as a plain value: its hash, its equality and order, and that the fixed ids do not
 * collide.
 */
#include <gtest/gtest.h>

#include "foundation/id.h"

TEST(IdValue, HashShiftsTheTypeAndWraps)
{
    // The hash is type * 65536 + number in 32 bits. For 65535 and 65536 the sum is exactly 2^32
    // and wraps to 0; joining the parts with OR would not.
    EXPECT_EQ(CId(1, 2).Hash(), 65538u);
    EXPECT_EQ(CId(65535, 65536).Hash(), 0u);
    EXPECT_EQ(CId().Hash(), 0u);
}

// Order goes by type first and by number only within a type.
TEST(IdValue, EqualityAndNull)
{
    EXPECT_EQ(CId(0, 0), NULL_ID);
    EXPECT_TRUE(CId().IsNull());
    EXPECT_NE(CId(0, 1), NULL_ID);
    EXPECT_NE(CId(1, 0), NULL_ID);
    EXPECT_FALSE(CId(0, 1).IsNull());
    // Same hash, different ids.
    EXPECT_NE(CId(1, 0), CId(0, 65536));
    EXPECT_TRUE(CId(1, 5) < CId(2, 0));
    EXPECT_TRUE(CId(1, 5) < CId(1, 6));
    EXPECT_FALSE(CId(1, 6) < CId(1, 6));
    CId id;
    id.SetType(4713);
    id.SetNumber(7);
    EXPECT_EQ(id, CId(4713, 7));
}

TEST(IdValue, FixedIdsAreDistinct)
{
    const CId aFixed[] = {
        NULL_ID, FIXED_ID_LOBBY_SERVER, FIXED_ID_GAME_CHAT, FIXED_ID_LARGE_FILE_LISTENER, FIXED_ID_CHAT_HANDLER,
        FIXED_ID_CHANNEL_LIST, FIXED_ID_GAME_LIST, FIXED_ID_ANNOUNCE_HANDLER, FIXED_ID_GAME_SETUP,
        FIXED_ID_ADMINISTRATOR, FIXED_ID_CONNECTION_STATUS, FIXED_ID_STORED_GAMES, FIXED_ID_USER_GAMES,
        FIXED_ID_MULTIPLAYER_LOBBY, FIXED_ID_LOGIN_HANDLER, FIXED_ID_LOBBY_CHAT,
    };
    // Each id meets itself once, so a count of 1 means that no other entry equals it.
    for (const CId& a : aFixed)
    {
        int iEqual = 0;
        for (const CId& b : aFixed)
            iEqual += a == b ? 1 : 0;
        EXPECT_EQ(iEqual, 1) << a.GetType() << ',' << a.GetNumber();
    }
    EXPECT_EQ(FIXED_ID_GAME_SETUP, CId(28, 32));
    EXPECT_EQ(FIXED_ID_LOBBY_CHAT, CId(45, 40));
}
