/*
 * Holds the start-up's database steps as three ordered tables and gives the null subsystems their
 * bodies. The tables are split where other work comes between the loads: the technology levels
 * after the first, the message types after the second. Most null steps do nothing, but the two
 * type generators still run the folder type builder, and the graphical culture step still disposes
 * of its reader.
 */
#include "qevsubsystems.h"

#include "render/foldertypebuilder.h"

#include "foundation/persistentreader.h"

namespace
{
    // The rows follow the order of EDatabase, and the three tables together hold each of its 14
    // values once (9, 3 and 2 rows). Nothing ties them to the enum at compile time, so a new value
    // needs its own row here.
    const SDatabaseStep DATABASE_STEPS_BEFORE_LEVELS[] = {
        {CQevSubsystems::_DATABASE_TECHNOLOGY_, "\\technology.txt", "TechnologyDatabase Phase #1 Initialized"},
        {CQevSubsystems::_DATABASE_STATIC_MODIFIERS_, "\\static_modifiers.txt", "Static Modifiers Initialized"},
        {CQevSubsystems::_DATABASE_POLICIES_, "\\policies.txt", "PolicyDatabase Initialized"},
        {CQevSubsystems::_DATABASE_CULTURES_, "\\cultures.txt", "CultureDatabase Initialized"},
        {CQevSubsystems::_DATABASE_RELIGIONS_, "\\religion.txt", "ReligionDatabase Initialized"},
        {CQevSubsystems::_DATABASE_BUILDINGS_, "\\buildings.txt", "BuildingDatabase Initialized"},
        {CQevSubsystems::_DATABASE_TRADE_GOODS_, "\\tradegoods.txt", "TradeGoodsDatabase Initialized"},
        {CQevSubsystems::_DATABASE_GOVERNMENTS_, "\\governments.txt", "GovernmentDatabase Initialized"},
        {CQevSubsystems::_DATABASE_IDEAS_, "\\ideas.txt", "IdeaDatabase Initialized"}};

    // The countries come before their colours because both steps fill the same country database.
    // The first has no message; the line after the colours reports the two together.
    const SDatabaseStep DATABASE_STEPS_AFTER_LEVELS[] = {
        {CQevSubsystems::_DATABASE_COUNTRIES_, "\\countries.txt", nullptr},
        {CQevSubsystems::_DATABASE_COUNTRY_COLORS_, "\\country_colors.txt", "CountryDatabase Initialized"},
        {CQevSubsystems::_DATABASE_TRIGGERED_MODIFIERS_, "\\triggered_modifiers.txt", "Triggered Modifiers Initialized"}};

    const SDatabaseStep DATABASE_STEPS_AFTER_MESSAGES[] = {
        {CQevSubsystems::_DATABASE_ADVISOR_TYPES_, "\\advisortypes.txt", "AdvisorTypeDatabase Initialized"},
        {CQevSubsystems::_DATABASE_SPY_ACTIONS_, "\\spies.txt", "SpyActionDatabase Initialized"}};
}

// The span takes its length from the array, so an added row needs no change here, and it stays
// valid because the arrays have static storage.
std::span<const SDatabaseStep> GetDatabaseStepsBeforeLevels() { return DATABASE_STEPS_BEFORE_LEVELS; }
std::span<const SDatabaseStep> GetDatabaseStepsAfterLevels() { return DATABASE_STEPS_AFTER_LEVELS; }
std::span<const SDatabaseStep> GetDatabaseStepsAfterMessages() { return DATABASE_STEPS_AFTER_MESSAGES; }

CQevSubsystems::~CQevSubsystems() = default;

// The interface is pure virtual, so each step needs a body here before this class can be
// instantiated; a derived class then overrides just the steps it fills.
void CNullQevSubsystems::LoadDefines(const CString&) {}
void CNullQevSubsystems::CreateGraphics(CGraphicsSettings&, void*) {}
void CNullQevSubsystems::ShowLoadingScreen(const CString&, bool) {}
// Ownership of the reader passes to this step, so it is deleted even though nothing is read from
// it. The steps that take a reader by reference leave it to the caller.
void CNullQevSubsystems::LoadGraphicalCultureTypes(CPersistentReader* pReader) { delete pReader; }
void CNullQevSubsystems::ReadGfxFile(CPersistentReader&) {}
// Without a graphics object the builder only writes its text and records the skins.
void CNullQevSubsystems::GenerateAnimationTypes(const CString& sFolder)
{
    CFolderTypeBuilder::GetInstance()->BuildAnimationTypes(sFolder, nullptr);
}
// CQevGameSubsystems overrides this and skips the builder when there is no graphics object, so the
// call with null happens just in the null subsystems.
void CNullQevSubsystems::GenerateTextureTypes(const CString& sFolder)
{
    CFolderTypeBuilder::GetInstance()->BuildTextureTypes(sFolder, nullptr);
}
void CNullQevSubsystems::PrepareGraphicsObjects() {}
void CNullQevSubsystems::CreateGuiManager(CLanguageSetting&) {}
void CNullQevSubsystems::ReadGuiFile(CPersistentReader&, const CString&) {}
void CNullQevSubsystems::ResolveGuiTypes() {}
void CNullQevSubsystems::InitModifierKinds() {}
void CNullQevSubsystems::LoadDatabase(EDatabase, CPersistentReader&) {}
void CNullQevSubsystems::LoadTechnologyLevels() {}
void CNullQevSubsystems::LoadMessageTypes(CPersistentReader&) {}
void CNullQevSubsystems::CreateMapLogic() {}
void CNullQevSubsystems::LoadHistory() {}
void CNullQevSubsystems::LoadEvents() {}
void CNullQevSubsystems::LoadFlags() {}
void CNullQevSubsystems::SetupNewGame(const CDate&) {}
void CNullQevSubsystems::ResetGameState() {}
void CNullQevSubsystems::ClearLoadedGame() {}
void CNullQevSubsystems::ClearHistory() {}
void CNullQevSubsystems::ReloadHistory() {}
void CNullQevSubsystems::SetGameDate(const CDate&) {}
void CNullQevSubsystems::ExecuteHistory(const CDate&, const CDate&) {}
// False tells the caller that no graphical map exists.
bool CNullQevSubsystems::CreateGraphicalMap() { return false; }
// CQevGameSubsystems does not override this step, so the empty body runs there too.
void CNullQevSubsystems::BuildProvinceMapGraphics() {}
void CNullQevSubsystems::LoadNativeTypes(CPersistentReader&) {}
CIdler* CNullQevSubsystems::CreateFrontEnd(CApplication&) { return nullptr; }
void CNullQevSubsystems::LoadBookmarks(CPersistentReader&) {}
// This class has no members of its own, so there is nothing to tear down.
void CNullQevSubsystems::Release() {}
