/*
 * Checks how CIdObject instances are registered, found and numbered, and how their ids are written
 * and read. InitIds sets the counter and machine that GenerateId uses, registration enters an
 * object in one of two registries (data or run-time) by its id's type, and FindIdObject looks it
 * up there. All of this is state of the whole process, so the fixture starts the id system before
 * each test and shuts it down afterwards. The two IdSystem tests work without the fixture to see
 * the system before it is started.
 */
#include "foundation/idobject.h"
#include "foundation/idregistry.h"
#include "foundation/logchannel.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"
#include "scripttesthelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
    // Start-up's id system: counter 0 on machine 1; a memory log to see duplicates.
    class IdRegistry : public ::testing::Test
    {
    protected:
        // The log target goes in first, so anything logged by InitIds or later is already caught.
        // Its address is kept to read the entries back.
        void SetUp() override
        {
            _pLog = new CMemoryLogTarget();
            SetLogTarget(_pLog);
            InitIds(0, 1);
        }
        // The ids go down while the log target still exists. Clearing the target ends its owner's
        // hold on it, so _pLog must not be used after that.
        void TearDown() override
        {
            ShutdownIds();
            SetLogTarget(nullptr);
        }

        // Counts every entry on the error channel, whatever it says, so another error logged there
        // would also raise the number.
        std::size_t Duplicates() const
        {
            std::size_t iCount = 0;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
            {
                if (entry._iChannel == _LOG_QUENDRAVEL_ERROR_)
                    ++iCount;
            }
            return iCount;
        }

        CMemoryLogTarget* _pLog = nullptr;  // owned by the installed holder
    };

    // The type of a generated id is 4712 plus the machine, so machine 1 gives 4713 and machine 3
    // gives 4715. The counter is raised before use: a start at 0 makes the first number 1.
    TEST_F(IdRegistry, GeneratedIdsCarryTheMachine)
    {
        EXPECT_EQ(GenerateId(), CId(4713, 1));
        EXPECT_EQ(GenerateId(), CId(4713, 2));
        InitIds(0, 3);
        EXPECT_EQ(GenerateId(), CId(4715, 1));
    }

    // One id is of data type and one of run-time type, so both registries are used. The inner
    // scope ends both objects, and their destructors must take the entries out, or the lookups
    // would return pointers to dead objects.
    TEST_F(IdRegistry, RegisteredObjectsAreFoundByIdUntilDestroyed)
    {
        {
            CIdObject fromData(CId(12, 5), "province");
            CIdObject runtime(CId(4713, 9), "army");
            EXPECT_TRUE(fromData.IsRegistered());
            EXPECT_EQ(FindIdObject(CId(12, 5)), &fromData);
            EXPECT_EQ(FindIdObject(CId(4713, 9)), &runtime);
            EXPECT_EQ(fromData.GetName(), CString("province"));
            EXPECT_EQ(FindIdObject(CId(12, 6)), nullptr);
        }
        EXPECT_EQ(FindIdObject(CId(12, 5)), nullptr);
        EXPECT_EQ(FindIdObject(CId(4713, 9)), nullptr);
    }

    // The null id stands for "no id yet": the constructor draws one from the counter, just as
    // RegisterNew does for an object made without arguments. Both draw from the same counter,
    // hence numbers 1 and 2.
    TEST_F(IdRegistry, NullIdGetsAGeneratedId)
    {
        CIdObject object(NULL_ID, "x");
        EXPECT_EQ(object.GetId(), CId(4713, 1));
        EXPECT_EQ(FindIdObject(CId(4713, 1)), &object);
        CIdObject other;
        EXPECT_TRUE(other.RegisterNew());
        EXPECT_EQ(other.GetId(), CId(4713, 2));
        EXPECT_TRUE(other.GetName().IsEmpty());
    }

    // A second object under a used id hides the first but does not replace it. Both entries stay,
    // the lookup returns the newer, and removing that one brings the older back.
    TEST_F(IdRegistry, DuplicateIsLoggedAndRegisteredAllTheSame)
    {
        CIdObject first(CId(7, 7), "first");
        CIdObject second(CId(7, 7), "second");
        ASSERT_EQ(Duplicates(), 1u);
        EXPECT_TRUE(_pLog->Contains("Failed to create id 7 7. Allready exists in game.\n"));
        EXPECT_TRUE(second.IsRegistered());
        EXPECT_EQ(FindIdObject(CId(7, 7)), &second);   // registered last wins
        second.Unregister();
        EXPECT_EQ(FindIdObject(CId(7, 7)), &first);    // the other stays registered
    }

    // Ids whose hashes lie one table size apart share a chain: after every step each is found
    // as a plain list of the registrations, searched from the newest, finds it.
    TEST_F(IdRegistry, IdsSharingAChainAreFoundAsTheNewestRegistrationAfterEveryChange)
    {
        // The hash is the type times 65536 plus the number, so numbers one BUCKET_COUNT apart
        // leave the same remainder. The assertions below hold the test to that; without a shared
        // chain the steps would prove nothing about links.
        const CId a(12, 5);
        const CId b(12, 5 + CIdRegistry::BUCKET_COUNT);
        const CId c(12, 5 + 2 * CIdRegistry::BUCKET_COUNT);
        ASSERT_EQ(a.Hash() % CIdRegistry::BUCKET_COUNT, b.Hash() % CIdRegistry::BUCKET_COUNT);
        ASSERT_EQ(a.Hash() % CIdRegistry::BUCKET_COUNT, c.Hash() % CIdRegistry::BUCKET_COUNT);
        std::vector<std::unique_ptr<CIdObject>> apObjects;
        std::vector<std::pair<CId, const CIdObject*>> aPlain;   // registrations, oldest first
        // Compares the registry with the plain list for all three ids after a step, so a link
        // broken for one id shows even when the step changed another.
        const auto check = [&](const char* pStep) {
            SCOPED_TRACE(pStep);
            for (const CId& id : {a, b, c})
            {
                const CIdObject* pExpected = nullptr;
                // The search runs backwards and stops at the first match, which is the rule that
                // the newest registration wins.
                for (auto it = aPlain.rbegin(); it != aPlain.rend() && pExpected == nullptr; ++it)
                {
                    if (it->first == id)
                        pExpected = it->second;
                }
                EXPECT_EQ(FindIdObject(id), pExpected) << id.GetNumber();
            }
        };
        const auto add = [&](const CId& id) {
            apObjects.push_back(std::make_unique<CIdObject>(id, "x"));
            aPlain.emplace_back(id, apObjects.back().get());
        };
        // The object made n-th (from 0) goes: unregistered, or destroyed, which unregisters it.
        const auto drop = [&](std::size_t iMade, bool bDestroy) {
            const CIdObject* pObject = apObjects[iMade].get();
            // Looked up by address and not by id, because the same id can be registered twice. It
            // has to happen before the object is destroyed and while its entry is still in the
            // list, as erasing at the end of a vector is undefined.
            aPlain.erase(std::find_if(aPlain.begin(), aPlain.end(), [pObject](const auto& entry) { return entry.second == pObject; }));
            if (bDestroy)
                apObjects[iMade].reset();
            else
                apObjects[iMade]->Unregister();
        };
        check("empty");
        add(a);
        check("a");
        add(b);
        check("a, b");
        add(a);
        check("a, b, a again");
        drop(2, true);
        check("the newest a destroyed");
        drop(1, false);
        check("b unregistered");
        // The objects are now a (0), c (3) and b (4), with c between the other two in the chain.
        // The drops that follow take out the middle, the newest and then the last one left.
        add(c);
        add(b);
        check("c and b after a");
        drop(3, true);
        check("c, the chain's middle, destroyed");
        drop(4, false);
        check("b, the newest, unregistered");
        drop(0, true);
        check("the last a destroyed");
        add(c);
        check("c registered into the emptied chain");
    }

    // Both objects are alive when the registry is emptied, and they share a chain. The new entry
    // for the first id must not lead on to the old one, or the second id would be found again.
    TEST_F(IdRegistry, AnEmptiedRegistryFindsNothingOfItsChains)
    {
        const CId first(4713, 3);
        const CId second(4713, 3 + CIdRegistry::BUCKET_COUNT);
        CIdObject older(first, "older");
        CIdObject newer(second, "newer");
        InitIds(0, 1);  // empties the registry of run-time ids
        EXPECT_EQ(FindIdObject(first), nullptr);
        EXPECT_EQ(FindIdObject(second), nullptr);
        CIdObject again(first, "again");
        EXPECT_EQ(FindIdObject(first), &again);
        EXPECT_EQ(FindIdObject(second), nullptr);
    }

    // The object's own entry is still there when the id is checked, so it counts as a duplicate
    // and is logged. Afterwards there is one entry and not two: a single Unregister is enough to
    // make the id unknown.
    TEST_F(IdRegistry, RegisteringAgainUnderOwnIdLogsAndKeepsOneEntry)
    {
        CIdObject object(CId(7, 8), "a");
        EXPECT_TRUE(object.Register(CId(7, 8), "b"));
        EXPECT_EQ(Duplicates(), 1u);
        EXPECT_EQ(object.GetName(), CString("b"));
        object.Unregister();
        EXPECT_EQ(FindIdObject(CId(7, 8)), nullptr);
    }

    // The move crosses from the data registry to the run-time one, so the old entry has to be
    // removed from a different registry than the new one goes into.
    TEST_F(IdRegistry, RegisteringUnderAnotherIdMovesTheObject)
    {
        CIdObject object(CId(7, 1), "a");
        object.Register(CId(4713, 40), "a");
        EXPECT_EQ(FindIdObject(CId(7, 1)), nullptr);
        EXPECT_EQ(FindIdObject(CId(4713, 40)), &object);
    }

    // Type 4712, which is machine 0, lives with the data ids and survives; 4713 and up are
    // emptied. The emptied objects also lose their flag, so their destructors do not look for
    // entries that are gone.
    TEST_F(IdRegistry, SecondInitWithZeroCounterEmptiesOnlyTheRuntimeRegistry)
    {
        CIdObject data(CId(4712, 3), "machine zero and data");
        CIdObject runtime(CId(4713, 3), "machine one");
        InitIds(0, 1);
        EXPECT_EQ(FindIdObject(CId(4712, 3)), &data);
        EXPECT_EQ(FindIdObject(CId(4713, 3)), nullptr);
        EXPECT_FALSE(runtime.IsRegistered());
        EXPECT_TRUE(data.IsRegistered());
        InitIds(100, 1);    // a non-zero counter empties nothing
        EXPECT_EQ(FindIdObject(CId(4712, 3)), &data);
        EXPECT_EQ(GenerateId(), CId(4713, 101));
    }

    // Ids of another machine or of data leave the counter alone: 4714 57 still gives number 1
    // next, while 4713 57 gives 58. After that 12 57 is ignored as well, and the count goes on to
    // 59.
    TEST_F(IdRegistry, CounterContinuesOnlyFromThisMachinesIds)
    {
        SetIdCounterFrom(CId(4714, 57));
        EXPECT_EQ(GenerateId(), CId(4713, 1));
        SetIdCounterFrom(CId(4713, 57));
        EXPECT_EQ(GenerateId(), CId(4713, 58));
        SetIdCounterFrom(CId(12, 57));
        EXPECT_EQ(GenerateId(), CId(4713, 59));
    }

    // The three slots are types 4712, 4713 and 4714, so 4716 and the data id are left out. A
    // machine without objects reports number 0.
    TEST_F(IdRegistry, HighestIdsPerMachine)
    {
        CIdObject a(CId(4713, 5), "a");
        CIdObject b(CId(4713, 9), "b");
        CIdObject c(CId(4716, 2), "outside the three");
        CIdObject d(CId(3, 99), "data");
        CId aIds[3];
        CollectHighestIds(aIds, 3);
        EXPECT_EQ(aIds[0], CId(4712, 0));
        EXPECT_EQ(aIds[1], CId(4713, 9));
        EXPECT_EQ(aIds[2], CId(4714, 0));
    }

    // The registries keep their highest numbers between the checksums that ask: after every
    // change that may move them the answer is the one a walk over every object gives.
    TEST_F(IdRegistry, KeptHighestIdsFollowEveryChange)
    {
        // The slow but plain answer, used as the yardstick: it visits every object in both
        // registries. The two probe ids only serve to pick the registries.
        const auto walked = [] {
            std::vector<CId> aIds;
            for (int i = 0; i < 3; ++i)
                aIds.emplace_back(static_cast<std::uint16_t>(RUNTIME_ID_TYPE + i), 0);
            for (const CId& probe : {CId(1, 1), CId(4713, 1)})
            {
                for (const CIdObject* pObject : GetIdRegistry(probe)->GetObjects())
                {
                    // Converted to int before subtracting, so a data type below 4712 gives a
                    // negative index and is skipped.
                    const int iIndex = static_cast<int>(pObject->GetId().GetType()) - RUNTIME_ID_TYPE;
                    if (iIndex >= 0 && iIndex < 3 && pObject->GetId().GetNumber() > aIds[static_cast<std::size_t>(iIndex)].GetNumber())
                        aIds[static_cast<std::size_t>(iIndex)].SetNumber(pObject->GetId().GetNumber());
                }
            }
            return aIds;
        };
        const auto collected = [] {
            CId aIds[3];
            CollectHighestIds(aIds, 3);
            return std::vector<CId>(aIds, aIds + 3);
        };
        // The list of those with a number, ascending by type, filled out with the others.
        const auto listed = [] {
            std::vector<CId> aIds;
            CollectHighestIds(aIds, 3);
            std::vector<CId> aAll;
            for (int i = 0; i < 3; ++i)
                aAll.emplace_back(static_cast<std::uint16_t>(RUNTIME_ID_TYPE + i), 0);
            for (std::size_t i = 0; i < aIds.size(); ++i)
            {
                EXPECT_NE(0u, aIds[i].GetNumber());
                if (i > 0)
                    EXPECT_LT(aIds[i - 1].GetType(), aIds[i].GetType());
                aAll[static_cast<std::size_t>(aIds[i].GetType() - RUNTIME_ID_TYPE)] = aIds[i];
            }
            return aAll;
        };
        // Opens SetId to the test, which changes the id of an object without registering it anew.
        class CIdHolder : public CIdObject
        {
        public:
            using CIdObject::CIdObject;
            void Renumber(const CId& id) { SetId(id); }
        };
        auto pLow = std::make_unique<CIdHolder>(CId(4713, 5), "low");
        auto pHigh = std::make_unique<CIdHolder>(CId(4713, 9), "high");
        auto pData = std::make_unique<CIdHolder>(CId(4712, 4), "machine 0");
        CIdObject source(CId(4713, 40), "source");
        source.Unregister();    // only its id is wanted
        std::vector<std::unique_ptr<CIdHolder>> aMany;
        // Must not be called on an empty aMany, since it would then erase at the end. The steps
        // below leave more than a thousand objects before the final clear.
        const auto popHighest = [&aMany] {
            const auto it = std::max_element(aMany.begin(), aMany.end(), [](const auto& pLeft, const auto& pRight) {
                return pLeft->GetId().GetNumber() < pRight->GetId().GetNumber();
            });
            aMany.erase(it);
        };
        struct SCase
        {
            const char* _pWhat;
            std::function<void()> _change;
        };
        // The steps build on one another and cannot be reordered or run alone: pLow, for example,
        // is empty from "the highest goes" until a later step makes it anew. The cast in the
        // assignment step picks the assignment of the base class, which takes over the id but
        // leaves the registration where it is.
        const std::vector<SCase> aCases = {
            {"nothing", [] {}},
            {"a higher object comes", [&] { pLow->Register(CId(4713, 12), "low"); }},
            {"the highest goes", [&] { pLow.reset(); }},
            {"a lower one goes", [&] { pData.reset(); }},
            {"an id is set lower", [&] { pHigh->Renumber(CId(4713, 2)); }},
            {"an id is assigned higher", [&] { static_cast<CIdObject&>(*pHigh) = source; }},
            {"an id is read", [&] {
                 // Moves pHigh to type 4714, so the highest of one machine drops and that of
                 // another rises in a single step.
                 ScriptTest::CMemoryReader reader("id={ id=3 idtype=4714 }\n", false);
                 pHigh->Read(reader.Get());
             }},
            {"a new run-time id", [&] { pLow = std::make_unique<CIdHolder>(CId(), "new"); }},
            {"many come, more than are kept", [&] {
                 // Gives the even numbers from 1000 to 3998. The odd ones stay free, so later
                 // steps can put 3001 and 2999 between them without a duplicate.
                 for (std::uint32_t i = 0; i < 1500; ++i)
                     aMany.push_back(std::make_unique<CIdHolder>(CId(4713, 1000 + 2 * i), "many"));
             }},
            {"the highest of many goes", popHighest},
            {"the next highest goes", popHighest},
            {"one of the low ones goes", [&] { aMany.erase(aMany.begin()); }},
            {"one comes between", [&] { aMany.insert(aMany.begin() + 5, std::make_unique<CIdHolder>(CId(4713, 3001), "between")); }},
            {"an id among many changes, so they are gathered", [&] { aMany[3]->Renumber(CId(4713, 1)); }},
            {"the highest of the gathered goes", popHighest},
            {"every kept one goes, one by one", [&] {
                 // Taking the highest away again and again uses up whatever numbers were kept, so
                 // at some point they must be gathered afresh; the comparison after each removal
                 // catches a stale answer at that very point.
                 for (int i = 0; i < 80; ++i)
                 {
                     popHighest();
                     // A failure here leaves only this lambda, and the loop over the steps goes
                     // on.
                     ASSERT_EQ(walked(), collected());
                 }
             }},
            {"one is registered again under a new id", [&] { aMany[7]->Register(CId(4713, 2999), "again"); }},
            {"one is registered again under its own id", [&] { aMany[8]->Register(aMany[8]->GetId(), "same"); }},
            {"the many go", [&] { aMany.clear(); }},
            {"the runtime registry is emptied", [] { InitIds(0, 1); }},
        };
        for (const SCase& change : aCases)
        {
            SCOPED_TRACE(change._pWhat);
            change._change();
            EXPECT_EQ(walked(), collected());
            // Asked twice on purpose: the first call may have to gather the numbers, the second
            // finds nothing changed and must give the same from what was kept.
            EXPECT_EQ(walked(), collected());
            EXPECT_EQ(walked(), listed());
        }
    }

    // Shutting down clears the flag of objects that are still alive. A registration made while the
    // system is down is not made up for by the next InitIds, so the object stays unknown, and its
    // destructor has to cope with a flag that has no entry behind it.
    TEST_F(IdRegistry, ShutdownLeavesLiveObjectsUnregistered)
    {
        CIdObject object(CId(4713, 4), "a");
        ShutdownIds();
        EXPECT_FALSE(object.IsRegistered());
        EXPECT_EQ(FindIdObject(CId(4713, 4)), nullptr);
        // Before the next InitIds a registration sets the flag but inserts nothing.
        EXPECT_FALSE(object.Register(CId(4713, 4), "a"));
        EXPECT_TRUE(object.IsRegistered());
        InitIds(0, 1);
        EXPECT_EQ(FindIdObject(CId(4713, 4)), nullptr);
    }

    // Only the original owns the entry. If the copy counted as registered, its destructor would
    // take the original out, because both carry the same id.
    TEST_F(IdRegistry, CopyTakesIdAndNameButIsNotRegistered)
    {
        CIdObject original(CId(9, 1), "original");
        {
            const CIdObject copy(original);
            EXPECT_EQ(copy.GetId(), CId(9, 1));
            EXPECT_EQ(copy.GetName(), CString("original"));
            EXPECT_FALSE(copy.IsRegistered());
        }
        // The copy's end took nothing out.
        EXPECT_EQ(FindIdObject(CId(9, 1)), &original);
    }

    // Assignment changes the id but not the place of registration, so the object is still found
    // under 9 2. The destructor has to remove it from there; going by the current id 4713 77 would
    // leave a pointer to a dead object under the old one.
    TEST_F(IdRegistry, ObjectWhoseIdChangedIsStillTakenOutWhenDestroyed)
    {
        {
            CIdObject object(CId(9, 2), "a");
            CIdObject other(CId(4713, 77), "b");
            object = other;     // the id changes, the registration stays where it was
            EXPECT_EQ(object.GetId(), CId(4713, 77));
            EXPECT_EQ(FindIdObject(CId(9, 2)), &object);
        }
        EXPECT_EQ(FindIdObject(CId(9, 2)), nullptr);
        EXPECT_EQ(FindIdObject(CId(4713, 77)), nullptr);
    }

    // The list of names is separate from the ids: at the end both objects are still registered,
    // yet the name finds nothing. It also works the other way round from duplicate ids, as the
    // first object added is the one found while removal takes the last.
    TEST_F(IdRegistry, NamedObjects)
    {
        CIdObject first(CId(1, 1), "session");
        CIdObject second(CId(1, 2), "session");
        AddNamedObject(&first);
        AddNamedObject(&second);
        EXPECT_EQ(FindNamedObject("session"), &first);
        RemoveNamedObject("session");   // the last entry of the name
        EXPECT_EQ(FindNamedObject("session"), &first);
        RemoveNamedObject("session");
        EXPECT_EQ(FindNamedObject("session"), nullptr);
        RemoveNamedObject("session");   // nothing left: nothing happens
    }

    // The shutdown comes first because an earlier test in the same process may have left the
    // system running. With no registry the object still gets its flag, and Unregister has to
    // accept that there is no entry.
    TEST(IdSystem, BeforeInitNothingIsFound)
    {
        ShutdownIds();
        CIdObject object(CId(5, 5), "early");
        EXPECT_TRUE(object.IsRegistered());
        EXPECT_EQ(FindIdObject(CId(5, 5)), nullptr);
        object.Unregister();
    }

    // Adding a name starts a system that is down, with counter 0 and machine 0, so the first
    // generated id is 4712 1.
    TEST(IdSystem, NamedObjectStartsTheIdSystem)
    {
        ShutdownIds();
        CIdObject object;
        AddNamedObject(&object);
        EXPECT_EQ(FindNamedObject(""), &object);
        EXPECT_EQ(GenerateId(), CId(4712, 1));      // machine 0
        // There is no fixture to clean up here, and the list of names would otherwise outlive the
        // object it points to.
        ShutdownIds();
    }
}

#include "scripttesthelpers.h"

namespace
{
    // The name is not part of the written data. Reading fills it with the name of the file that
    // was read, so the object that comes back is called after common\armies.txt and not "named".
    // The id must come back the same from both forms.
    TEST_F(IdRegistry, WritesItsIdBlockAndNotItsName)
    {
        CIdObject object(CId(4713, 42), "named");
        const std::string sText = ScriptTest::Write(false, [&](CPersistentWriter& writer) { object.WriteMembers(writer); });
        EXPECT_EQ(sText.find("named"), std::string::npos);
        EXPECT_NE(sText.find("id={"), std::string::npos);

        CIdObject readBack;
        ScriptTest::CMemoryReader reader(sText, false, "common\\armies.txt");
        readBack.Read(reader.Get());
        EXPECT_TRUE(reader->HasNoErrors());
        EXPECT_EQ(readBack.GetId(), CId(4713, 42));
        EXPECT_EQ(readBack.GetName(), CString("common\\armies.txt"));

        CIdObject binaryBack;
        ScriptTest::CMemoryReader binary(
            ScriptTest::Write(true, [&](CPersistentWriter& writer) { object.WriteMembers(writer); }), true);
        binaryBack.Read(binary.Get());
        EXPECT_EQ(binaryBack.GetId(), CId(4713, 42));
    }

    // In the block, id is the number and idtype the type. Reading sets the value only; the caller
    // has to register the object before FindIdObject can return it, and that step also replaces
    // the file's name.
    TEST_F(IdRegistry, ReadingAnIdDoesNotRegister)
    {
        CIdObject object;
        ScriptTest::CMemoryReader reader("id={ id=5 idtype=4713 }\n", false, "save.qev");
        object.Read(reader.Get());
        EXPECT_EQ(object.GetId(), CId(4713, 5));
        EXPECT_FALSE(object.IsRegistered());
        EXPECT_EQ(FindIdObject(CId(4713, 5)), nullptr);
        // The file's name stays until it is registered with another.
        object.Register(object.GetId(), "army");
        EXPECT_EQ(object.GetName(), CString("army"));
        EXPECT_EQ(FindIdObject(CId(4713, 5)), &object);
    }

    // The object is entered under 3 3 when the new id is read. Its destructor must clear that
    // first entry, in the data registry, although the id now belongs to the run-time one.
    TEST_F(IdRegistry, ReadingANewIdIntoARegisteredObjectLeavesNoStaleEntry)
    {
        {
            CIdObject object(CId(3, 3), "a");
            ScriptTest::CMemoryReader reader("id={ id=8 idtype=4713 }\n", false);
            object.Read(reader.Get());
            EXPECT_EQ(object.GetId(), CId(4713, 8));
        }
        EXPECT_EQ(FindIdObject(CId(3, 3)), nullptr);
        EXPECT_EQ(FindIdObject(CId(4713, 8)), nullptr);
    }
}
