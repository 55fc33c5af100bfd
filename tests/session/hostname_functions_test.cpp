// The host-name functions over an injected address provider, and the address conversions.
#include "session/addressprovider.h"
#include "session/hostname.h"

#include <gtest/gtest.h>

namespace
{
    class CFakeProvider : public CAddressProvider
    {
    public:
        // An empty _sName plays a machine whose name cannot be found; sName is then left
        // untouched.
        bool GetHostName(CString& sName) override
        {
            ++_iNameCalls;
            if (_sName.IsEmpty())
                return false;
            sName = _sName;
            return true;
        }
        bool ResolveFirstAddress(const CString& sName, std::uint32_t& iAddress) override
        {
            ++_iResolveCalls;
            // Resolves only the name it handed out itself, so an address also proves that the host
            // name was passed on unchanged.
            if (!_bResolves || sName != _sName)
                return false;
            iAddress = StringToAddress("192.168.7.9");
            return true;
        }
        CString _sName = "box";
        bool _bResolves = true;
        int _iNameCalls = 0;
        int _iResolveCalls = 0;
    };

    class HostNameTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            _pProvider = new CFakeProvider();
            // The counters are expected to start from zero in each test, so a name or address
            // cached under an earlier provider must not survive this call.
            SetAddressProvider(_pProvider);
        }
        // Takes the fake out again; _pProvider must not be used after this.
        void TearDown() override { SetAddressProvider(nullptr); }
        CFakeProvider* _pProvider = nullptr;   // owned by the holder
    };
}

TEST_F(HostNameTest, NameAndAddressAreFoundOnceAndCached)
{
    EXPECT_EQ(GetLocalHostName(), CString("box"));
    EXPECT_EQ(GetLocalAddress(), CString("192.168.7.9"));
    // The second query is answered from the cache. The first one already reused the name found by
    // GetLocalHostName, which is why one name call serves all three.
    EXPECT_EQ(GetLocalAddress(), CString("192.168.7.9"));
    EXPECT_EQ(_pProvider->_iNameCalls, 1);
    EXPECT_EQ(_pProvider->_iResolveCalls, 1);
}

TEST_F(HostNameTest, AFailedResolutionGivesEmptyAndIsTriedAgain)
{
    _pProvider->_bResolves = false;
    EXPECT_EQ(GetLocalAddress(), CString());
    EXPECT_EQ(GetLocalAddress(), CString());
    // Two queries give two attempts: an empty result is not cached, so a later success can still
    // be picked up.
    EXPECT_EQ(_pProvider->_iResolveCalls, 2);
    _pProvider->_bResolves = true;
    EXPECT_EQ(GetLocalAddress(), CString("192.168.7.9"));
}

TEST_F(HostNameTest, NoNameGivesNoAddress)
{
    _pProvider->_sName = CString();
    EXPECT_EQ(GetLocalHostName(), CString());
    EXPECT_EQ(GetLocalAddress(), CString());
    // Without a name the resolver is not asked at all.
    EXPECT_EQ(_pProvider->_iResolveCalls, 0);
}

TEST(AddressTextTest, DottedTextAndAddressConvert)
{
    struct SCase
    {
        const char* _pText;
        std::uint32_t _iAddress;
    };
    // Network byte order in memory: the first number is the lowest byte.
    const SCase aCases[] = {{"127.0.0.1", 0x0100007F}, {"10.1.2.3", 0x0302010A}, {"0.0.0.0", 0}};
    for (const SCase& c : aCases)
    {
        EXPECT_EQ(StringToAddress(c._pText), c._iAddress) << c._pText;
        EXPECT_EQ(AddressToString(c._iAddress), CString(c._pText));
    }
    // Failure is 0xFFFFFFFF and not 0, since 0 is the proper result for 0.0.0.0. Too few numbers,
    // a number above 255 and a trailing space all count as failure.
    for (const char* pBad : {"", "host", "1.2.3", "256.1.1.1", "1.2.3.4 "})
        EXPECT_EQ(StringToAddress(pBad), 0xFFFFFFFFu) << pBad;
}
