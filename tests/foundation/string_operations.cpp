/*
 * Fixes the behaviour of CString as a byte string: copying, comparing, hashing, searching,
 * cutting, replacing and changing case. The tests are independent of each other and use small
 * literals whose positions can be counted by hand. Several results differ from what std::string or
 * the C library would give, such as the trim of an all-blank text or a substring whose end lies
 * before its start, and callers may depend on them. Searches for characters and texts report a
 * miss as npos, while FindOutside returns a signed -1.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "foundation/string.h"

namespace
{
    // Builds the expected list for the split tests; comparing whole vectors checks the number of
    // fields and their order as well as their texts.
    std::vector<CString> Fields(std::initializer_list<const char*> aTexts)
    {
        std::vector<CString> aFields;
        for (const char* p : aTexts)
            aFields.push_back(CString(p));
        return aFields;
    }
}

TEST(StringValue, CopiesAreIndependent)
{
    CString a("abc");
    CString b = a;
    // Writes through the reference from At. If both strings still used one buffer at this point, a
    // would read "xbc".
    b.At(0) = 'x';
    b += CString("d");
    EXPECT_EQ(a, CString("abc"));
    EXPECT_EQ(b, CString("xbcd"));
    CString c = a.Copy();
    c.ToUpper();
    EXPECT_EQ(a, CString("abc"));
}

TEST(StringValue, CStrIsNeverNull)
{
    const CString sEmpty;
    // ASSERT stops the test here, because the next check reads through the pointer.
    ASSERT_NE(sEmpty.CStr(), nullptr);
    EXPECT_EQ(sEmpty.CStr()[0], '\0');
    // The cast selects the narrow constructor, as there is a wide pointer constructor too. A null
    // pointer makes an empty string.
    const CString sNull(static_cast<const char*>(nullptr));
    EXPECT_TRUE(sNull.IsEmpty());
    EXPECT_TRUE(CString::GetDefaultStaticObject().IsEmpty());
    // Comparing addresses shows that each call hands out the same object.
    EXPECT_EQ(&CString::GetDefaultStaticObject(), &CString::GetDefaultStaticObject());
}

TEST(StringValue, LengthConstructorKeepsEmbeddedBytes)
{
    // The explicit length is needed: measuring up to the first zero byte would keep just "a".
    const CString s("a\0b", 3);
    EXPECT_EQ(s.Length(), 3u);
    EXPECT_EQ(s.GetAt(2), 'b');
}

TEST(StringValue, WideConstructors)
{
    // Each wide character is cut to its low byte, so 0x1C4 becomes 0xC4 without an error.
    EXPECT_EQ(CString(L"ab\x1C4"), CString("ab\xC4"));
    EXPECT_EQ(CString(std::wstring(L"plain")), CString("plain"));
    EXPECT_EQ(CString(L"xyz", 2), CString("xy"));
}

TEST(StringCompare, ByteWiseUnsigned)
{
    EXPECT_TRUE(CString("Z") < CString("a"));
    // Bytes compare as unsigned. As a signed char, 0x80 would be -128 and sort before 'z'.
    EXPECT_TRUE(CString("z") < CString("\x80"));
    // When one text is the start of the other, the shorter one comes first.
    EXPECT_TRUE(CString("ab") < CString("abc"));
    EXPECT_FALSE(CString("abc") < CString("ab"));
    EXPECT_TRUE(CString("abc") == "abc");
    EXPECT_TRUE(CString("abc") != CString("ABC"));
    EXPECT_EQ("x" + CString("y") + "z", CString("xyz"));
}

TEST(StringCompare, StreamWritesTheCharacters)
{
    std::ostringstream stream;
    stream << CString("a\0b", 3);
    EXPECT_EQ(stream.str(), std::string("a\0b", 3));
}

TEST(StringHash, SignedBytesTimes61)
{
    // For each byte the hash adds the signed value and then multiplies by 61, modulo 2^32. 'a' is
    // 97, and 97 * 61 = 5917. Byte 0xFF counts as -1, which gives -61 wrapped to unsigned; reading
    // it as 255 would change the hash of every text with high bytes.
    EXPECT_EQ(CString().Hash(), 0u);
    EXPECT_EQ(CString("a").Hash(), 5917u);
    EXPECT_EQ(CString("ab").Hash(), (5917u + 98u) * 61u);
    EXPECT_EQ(CString("\xFF").Hash(), static_cast<std::uint32_t>(-61));
    // The literal is split because "\xFFa" would be read as one longer hex escape.
    EXPECT_EQ(CString("\xFF" "a").Hash(), (static_cast<std::uint32_t>(-61) + 97u) * 61u);
}

TEST(StringBlank, OnlyBlanksCount)
{
    // An empty string counts as blank; tabs and newlines do not, unlike in Trim.
    EXPECT_TRUE(CString().IsBlank());
    EXPECT_TRUE(CString("   ").IsBlank());
    EXPECT_FALSE(CString(" \t").IsBlank());
    EXPECT_FALSE(CString("\n").IsBlank());
    EXPECT_FALSE(CString(" a ").IsBlank());
}

TEST(StringTrim, NewlineTabAndBlankOnly)
{
    struct SCase
    {
        const char* _pText;
        const char* _pTrimmed;
    };
    // A text made up entirely of trimmable characters comes back unchanged instead of empty.
    // Carriage return is not in the set, so "abc\r\n" loses just its newline.
    const SCase aCases[] = {
        {"  \tabc\n ", "abc"}, {"abc\r\n", "abc\r"}, {"   ", "   "}, {"", ""},
        {"x", "x"}, {" a b ", "a b"}, {"\n\t", "\n\t"},
    };
    for (const SCase& c : aCases)
        EXPECT_EQ(CString(c._pText).Trim(), CString(c._pTrimmed)) << '"' << c._pText << '"';
}

TEST(StringSplit, EverySeparatorEndsAField)
{
    // The number of fields is the number of separators plus one, so neighbouring or final
    // separators give empty fields and an empty text gives one empty field.
    EXPECT_EQ(CString("1453.5.30").Split('.'), Fields({"1453", "5", "30"}));
    EXPECT_EQ(CString("a..b").Split('.'), Fields({"a", "", "b"}));
    EXPECT_EQ(CString("a.").Split('.'), Fields({"a", ""}));
    EXPECT_EQ(CString(".").Split('.'), Fields({"", ""}));
    EXPECT_EQ(CString("").Split('.'), Fields({""}));
    EXPECT_EQ(CString("abc").Split('.'), Fields({"abc"}));
}

TEST(StringSplit, OutsideMarkedRegions)
{
    // With the same mark as opener and closer, each "$" switches between inside and outside: the
    // "~" at index 3 is inside, the one at index 6 splits.
    EXPECT_EQ(CString("a$x~y$~b").SplitOutside('~', "$", "$"), Fields({"a$x~y$", "b"}));
    EXPECT_EQ(CString("f(a,b),c").SplitOutside(',', "(", ")"), Fields({"f(a,b)", "c"}));
    EXPECT_EQ(CString("").SplitOutside(',', "(", ")"), Fields({""}));
    EXPECT_EQ(CString("a,").SplitOutside(',', "(", ")"), Fields({"a", ""}));
}

TEST(StringFindOutside, DepthRules)
{
    const CString s("a$x~y$~b");
    EXPECT_EQ(s.FindOutside('~', 0, "$", "$"), 6);
    // A start at or beyond the end is a plain miss.
    EXPECT_EQ(s.FindOutside('~', 100, "$", "$"), -1);
    EXPECT_EQ(s.FindOutside('~', s.Length(), "$", "$"), -1);
    // The depth is 2 at the comma at index 2 and back to 0 at index 5, so nested regions are
    // counted, not just switched on and off.
    EXPECT_EQ(CString("((,)),").FindOutside(',', 0, "(", ")"), 5);
    EXPECT_EQ(CString("(,").FindOutside(',', 0, "(", ")"), -1);
    // A stray closer takes the depth below zero; nothing at depth 0 follows.
    EXPECT_EQ(CString("),").FindOutside(',', 0, "(", ")"), -1);
    EXPECT_EQ(CString(",").FindOutside(',', 0, "(", ")"), 0);
}

TEST(StringFind, CharactersAndTexts)
{
    const CString s("abcabc");
    EXPECT_EQ(s.Find('b'), 1u);
    EXPECT_EQ(s.Find('b', 2), 4u);
    EXPECT_EQ(s.Find('x'), CString::npos);
    EXPECT_EQ(s.Find('a', 6), CString::npos);
    EXPECT_EQ(s.Find(CString("ca")), 2u);
    EXPECT_EQ(s.Find(CString("bc"), 3), 4u);
    // An empty text is found at the start position itself, up to and including the length 6;
    // position 7 is a miss.
    EXPECT_EQ(s.Find(CString(""), 3), 3u);
    EXPECT_EQ(s.Find(CString(""), 6), 6u);
    EXPECT_EQ(s.Find(CString(""), 7), CString::npos);
    EXPECT_EQ(s.Find(CString("zz")), CString::npos);
}

TEST(StringFind, ReverseFindWithLimit)
{
    const CString s("a.b.c");
    EXPECT_EQ(s.ReverseFind('.'), 3u);
    EXPECT_EQ(s.ReverseFind('.', -1), 3u);
    // The limit is exclusive: with 3 the dot at index 3 is left out and the one at index 1 is
    // found. -1 means no limit, and a limit beyond the length acts the same way.
    EXPECT_EQ(s.ReverseFind('.', 3), 1u);
    EXPECT_EQ(s.ReverseFind('.', 1), CString::npos);
    EXPECT_EQ(s.ReverseFind('.', 0), CString::npos);
    EXPECT_EQ(s.ReverseFind('.', 100), 3u);
    EXPECT_EQ(CString().ReverseFind('.'), CString::npos);
    EXPECT_EQ(s.ReverseFind('x'), CString::npos);
}

TEST(StringSubString, EndClampedAndUnsignedDifference)
{
    const CString s("abcdef");
    EXPECT_EQ(s.SubString(2, 100), CString("cdef"));
    // The second argument is an end position, not a count. With the end before the start, 2 - 4
    // wraps to a huge unsigned count, so everything from index 4 on is returned.
    EXPECT_EQ(s.SubString(4, 2), CString("ef"));
    EXPECT_EQ(s.SubString(1, 3), CString("bc"));
    EXPECT_EQ(s.SubString(3, 3), CString(""));
    EXPECT_EQ(s.SubString(6, 8), CString(""));
    // A start beyond the length gives an empty string and does not throw.
    EXPECT_EQ(s.SubString(9, 12), CString(""));
}

TEST(StringReplace, FirstOccurrenceOnly)
{
    CString s("x.tga.tga");
    EXPECT_TRUE(s.Replace(".tga", ".dds"));
    EXPECT_EQ(s, CString("x.dds.tga"));
    CString t("x.bmp");
    EXPECT_FALSE(t.Replace(".tga", ".dds"));
    EXPECT_EQ(t, CString("x.bmp"));
    CString u("abc");
    // An empty search text matches at index 0, so the replacement is put in front.
    EXPECT_TRUE(u.Replace("", ">"));
    EXPECT_EQ(u, CString(">abc"));
}

TEST(StringReplace, AllOccurrences)
{
    CString s("x.tga.tga");
    EXPECT_TRUE(s.ReplaceAll(".tga", ".dds"));
    EXPECT_EQ(s, CString("x.dds.dds"));
    CString t("aaa");
    // The search goes on behind the inserted text; scanning it again would find new matches
    // without end.
    EXPECT_TRUE(t.ReplaceAll("a", "aa"));
    EXPECT_EQ(t, CString("aaaaaa"));
    CString u("aaaa");
    // Matches do not overlap: the pairs at 0 and 2 are replaced, the one at 1 is not.
    EXPECT_TRUE(u.ReplaceAll("aa", "b"));
    EXPECT_EQ(u, CString("bb"));
    CString v("x.bmp");
    EXPECT_FALSE(v.ReplaceAll(".tga", ".dds"));
    EXPECT_EQ(v, CString("x.bmp"));
    CString w("abc");
    // Unlike Replace, an empty search text changes nothing here and returns false.
    EXPECT_FALSE(w.ReplaceAll("", "-"));
    EXPECT_EQ(w, CString("abc"));
    CString x("Tga.tga");
    EXPECT_TRUE(x.ReplaceAll("tga", ""));
    EXPECT_EQ(x, CString("Tga."));
}

TEST(StringCase, OnlyAsciiLettersChange)
{
    // In Latin-1, 0xC4 and 0xE4 are the two cases of one letter, so a locale-aware conversion
    // could swap them; these bytes must stay.
    CString s("\xC4" "BC\xE4z");
    s.ToLower();
    EXPECT_EQ(s, CString("\xC4" "bc\xE4z"));
    s.ToUpper();
    EXPECT_EQ(s, CString("\xC4" "BC\xE4Z"));
    CString r("a.b");
    r.ReplaceChar('.', '/');
    EXPECT_EQ(r, CString("a/b"));
}

TEST(StringCase, CapitalizeWords)
{
    struct SCase
    {
        const char* _pText;
        const char* _pResult;
    };
    // A word starts at the beginning of the text or after a blank. A tab starts none, so the b in
    // "a\tb" stays small.
    const SCase aCases[] = {
        {"new york city", "New York City"}, {" a", " A"}, {"", ""}, {"a\tb", "A\tb"}, {"x  y", "X  Y"},
    };
    for (const SCase& c : aCases)
    {
        CString s(c._pText);
        s.CapitalizeWords();
        EXPECT_EQ(s, CString(c._pResult));
    }
}
