// CIdeaGroup: one group of national ideas of ideas.txt (a top-level block). It points to its
// ideas, never owns them: the idea database deletes ideas and groups.
//
// Members get each idea the moment it is made, ideas once its block is read; for the file's
// groups both hold the same ideas in the same order. The null group "none" holds the null
// idea among its members only, so its ideas list is empty.
#pragma once

#include "foundation/list.h"
#include "foundation/string.h"

class CIdea;

class CIdeaGroup
{
public:
    explicit CIdeaGroup(const CString& sName);
    ~CIdeaGroup();
    CIdeaGroup(const CIdeaGroup&) = delete;
    CIdeaGroup& operator=(const CIdeaGroup&) = delete;

    // The localised text of the group's name.
    CString GetName() const;
    const CString& GetTag() const { return _sName; }
    const CList<CIdea*>& GetIdeas() const { return _ideas; }
    CList<CIdea*>& GetIdeas() { return _ideas; }
    const CList<CIdea*>& GetMembers() const { return _members; }
    CList<CIdea*>& GetMembers() { return _members; }

private:
    CString _sName;             // the group's key in the file
    CList<CIdea*> _members;     // every idea made in the group; not owned
    CList<CIdea*> _ideas;       // every idea whose block was read; not owned
};

// The null group "none", made on first use; the idea database deletes it with its groups.
CIdeaGroup* GetNullIdeaGroup();
// The null group when it exists, else null; makes nothing.
CIdeaGroup* GetNullIdeaGroupIfAlive();
